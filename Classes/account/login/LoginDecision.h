#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/java/JavaCommandCode.h"

/// The login platforms, as the server and the key-value store name them.
namespace userType {

inline constexpr std::string_view kNone = "0";
inline constexpr std::string_view kApple = "2";
/// Mi accounts log in as guests too.
inline constexpr std::string_view kGuest = "3";
inline constexpr std::string_view kQQ = "4";
inline constexpr std::string_view kWeChat = "5";
inline constexpr std::string_view kTest = "6";
inline constexpr std::string_view k360 = "21";

}  // namespace userType

struct LoginCircumstances {
    // What the last login left in the store.
    bool hasGuestId = false;
    std::string storedType;
    /// The platform from which the app was opened, or kNone.
    std::string wakePlatform;
    bool afterLogout = false;
};

/// Which login to ask of the Java side. Without one, the player may be offered the login button.
struct LoginDecision {
    std::optional<JavaCommandCode> login;
    bool showButton = false;

    bool operator==(const LoginDecision&) const = default;
};

LoginDecision decideLogin(const LoginCircumstances& circumstances);
