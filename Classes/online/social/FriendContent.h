#pragma once

#include "engine/base/Ref.h"

class UserInfo;

/// A list's entry for one friend's player record, which it does not own.
class FriendContent : public engine::Object {
public:
    explicit FriendContent(UserInfo* player = nullptr) : player_(player) {}

    UserInfo* getFriendContent() const { return player_; }

private:
    UserInfo* player_;
};
