#pragma once

#include <functional>

#include "engine/scene/Node.h"

class FriendDataContent;

/// How a row of the friends window looks. Its state decides which buttons it has.
namespace FriendCell {

inline constexpr engine::Size kSize{538, 170};

/// Each is also its button's tag.
enum class Button { Challenge = 111, Delete = 112, Accept = 211, Decline = 212, Cancel = 213, Invite = 311 };

void fill(engine::Node& cell, const FriendDataContent& row, const std::function<void(Button)>& pressed);

}  // namespace FriendCell
