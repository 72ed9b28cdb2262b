#pragma once

#include <array>
#include <string_view>

/// Keys of the key-value store that more than one part of the game uses.
namespace storeKey {

// The last login.
inline constexpr std::string_view kGuestId = "guest_id";
inline constexpr std::string_view kUserType = "user_type";
inline constexpr std::string_view kUserId = "user_id";

// The versions of the server's tables that the local database holds, as decimal texts.
inline constexpr std::string_view kItemVersion = "item_version";
inline constexpr std::string_view kLeagueVersion = "league_version";
inline constexpr std::string_view kAiVersion = "ai_version";
inline constexpr std::string_view kBoxVersion = "box_version";
inline constexpr std::array kTableVersions{kItemVersion, kLeagueVersion, kAiVersion, kBoxVersion};
inline constexpr std::string_view kNoTableVersion = "0";

// A sign-up sets these to false, which makes the two league tutorials due.
inline constexpr std::string_view kLeagueTutorialDone = "is_complete_league_t";
inline constexpr std::string_view kLeagueOpenTutorialDone = "is_complete_league_open_t";

/// Versus battles lost on this device, friend challenges aside. It is never reset.
inline constexpr std::string_view kNetworkLoseCount = "network_lose_count";

}  // namespace storeKey
