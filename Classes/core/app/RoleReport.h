#pragma once

#include <string>
#include <string_view>

class UserInfo;

/// The 360 channel's role report of `player`: one compact JSON object whose values are all texts.
std::string BuildUserInfo360(std::string_view type, const UserInfo& player);
