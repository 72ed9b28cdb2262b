/*
 * Gives the names under which the life cycle and the Java callbacks reach their observers. Poster
 * and observer meet only through equal text, so both sides should take it from here. GameApp posts
 * the pause and resume names and observes the push, the refusal and the advert.
 */
#pragma once

#include <string_view>

/// The notifications that the life cycle and the Java side's callbacks post.
namespace notification {

// Posted after the director is paused and before the music is.
inline constexpr std::string_view kOnPause = "OnPause";
inline constexpr std::string_view kOnResume = "OnResume";

/// Its text is "nickname:unused:fight_apply_seq".
inline constexpr std::string_view kAndroidPush = "AndroidPush";
inline constexpr std::string_view kAndroidFriendFightReject = "AndroidFriendFightReject";
// GameApp answers it by letting its advert helper handle the reward.
inline constexpr std::string_view kAndroidAds = "AndroidAds";

inline constexpr std::string_view kAndroidTencentUserInfo = "AndroidTencentUserInfo";
inline constexpr std::string_view kAndroid360UserInfo = "Android360UserInfo";
inline constexpr std::string_view kTencentBuyComplete = "TencentBuyComplete";
inline constexpr std::string_view kTencentBuyFail = "TencentBuyFail";
inline constexpr std::string_view k360BuyComplete = "360BuyComplete";
inline constexpr std::string_view k360BuyFail = "360BuyFail";
inline constexpr std::string_view kTestBuyComplete = "TestBuyComplete";
inline constexpr std::string_view kTestBuyFail = "TestBuyFail";

}  // namespace notification
