#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Weak.h"

/// What an overlay tells the screen beneath it. Screens treat a value that they do not know like Covered.
enum class TouchStatus {
    /// The overlay has closed: take touches and the general reply slot again, and reload the top bar.
    Uncovered = 1,
    Covered = 2,

    // The lobby's own.
    RedrawFighter = 3,
    HideMailMark = 10,
    HideFirstPurchaseButton = 21,

    /// The friends window's own.
    ChallengeRefused = 101,
};

/// Each screen that can be covered observes one of these names; the text is the status as a decimal number.
namespace TouchStatusNotification {

inline constexpr std::string_view kMain = "MainTouchStatus";
inline constexpr std::string_view kShop = "ShopTouchStatus";
inline constexpr std::string_view kArcade = "ArcadeTouchStatus";
inline constexpr std::string_view kBattle = "BattleTouchStatus";
inline constexpr std::string_view kZombieSetting = "ZombieSettingTouchStatus";
inline constexpr std::string_view kFriend = "FriendTouchStatus";
inline constexpr std::string_view kLogin = "TouchStatus";
inline constexpr std::string_view kGameResult = "GameResultStatus";

void post(std::string_view name, TouchStatus status);
void observe(const engine::Tracked* screen, std::string_view name, std::function<void(TouchStatus)> callback);

}  // namespace TouchStatusNotification
