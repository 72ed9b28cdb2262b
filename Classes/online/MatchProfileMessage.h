#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment/PartTypes.h"
#include "core/player/PlayerRecords.h"

class UserInfo;

/// The text by which a client describes its player to the opponent and the referee:
///
///     info:1200:37:2:40:21:3:4:850,Avatar:punk:punk:punk:club:0:0:1:1:2:1,Ability:100.0:50.0:5000.0:3#5.0,ID:nick:12:KR
struct MatchProfileMessage {
    /// What a player who names no country gets.
    static constexpr std::string_view kDefaultCountry = "229";

    static MatchProfileMessage of(const UserInfo& player);
    /// Nothing, and a log line, when a required part or value is missing.
    static std::optional<MatchProfileMessage> parse(std::string_view text);

    /// The local player's text.
    static std::string ofLocalPlayer();
    /// Reads a peer's text into the opponent record. A refused text changes nothing.
    static bool setUserInfo(std::string_view text);

    std::string toText() const;
    /// Fills a player record; the fighting values lose their fractions.
    void applyTo(UserInfo& player) const;

    /// Only the results, the league and the wing travel.
    UserGameInfo record;
    /// Of head, body, leg and weapon.
    std::array<std::string, 4> partNames;
    std::array<int, 4> partLevels{1, 1, 1, 1};
    int skinSeq = 0;
    /// The health includes what the equipment adds.
    StatusInfo ability;
    std::vector<SkillInfo> skills;
    std::string nickname;
    int userSeq = 0;
    std::string countryCode;
};
