/*
 * Prefixes a picture's name with the result folder and a slash.
 */
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kResultFolder = "ui_gameresult_scene";

inline std::string resultPicture(std::string_view name) {
    return std::string(kResultFolder).append("/").append(name);
}
