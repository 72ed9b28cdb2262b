#pragma once

#include <string_view>

/// "Do not show for the rest of the day", kept in the key-value store under the key of a notice or contest.
namespace DoNotShowStamp {

void hideForToday(std::string_view key);
/// A stamp whose day has come is erased.
bool isHiddenToday(std::string_view key);

}  // namespace DoNotShowStamp
