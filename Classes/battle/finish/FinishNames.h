#pragma once

#include <string_view>

/// A finish is known by one name, which is that of its script and of its animations. Its start tells the kind.
namespace finishName {

inline constexpr std::string_view kWeapon = "finish_";
inline constexpr std::string_view kSet = "finish_set_";
inline constexpr std::string_view kStory = "finish_story_";

}  // namespace finishName
