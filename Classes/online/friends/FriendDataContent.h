#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"

class Json;

/// How another player stands to the local one; the server's "friend_status".
enum class FriendState {
    Received = 0,
    Friend = 1,
    Sent = 2,
    /// A search result. The server never sends it.
    Stranger = 3,
};

/// One row of the friends window.
class FriendDataContent : public engine::Object {
public:
    FriendDataContent() = default;
    /// From an element of a reply's "friend_list".
    explicit FriendDataContent(const Json& row);

    int getUserSeq() const { return userSeq_; }
    void setUserSeq(int userSeq) { userSeq_ = userSeq; }
    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    const std::string& getCountryCode() const { return countryCode_; }
    void setCountryCode(std::string_view code) { countryCode_ = code; }
    int getWin() const { return win_; }
    void setWin(int wins) { win_ = wins; }
    int getLose() const { return lose_; }
    void setLose(int losses) { lose_ = losses; }
    /// Where the row stood in the table when its cell was last built.
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    FriendState getFriendState() const { return state_; }
    void setFriendState(FriendState state) { state_ = state; }

private:
    int userSeq_ = 0;
    std::string name_;
    std::string countryCode_;
    int win_ = 0;
    int lose_ = 0;
    int index_ = 0;
    FriendState state_ = FriendState::Received;
};
