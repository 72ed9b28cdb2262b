#pragma once

#include <string>

/// One difficulty of the computer opponent. Times are in seconds.
struct AiLevel {
    int special = 0;
    float attack = 0;
    float attack_random = 0;
    float item = 0;
    float item_random = 0;

    bool operator==(const AiLevel&) const = default;
};

/// A row of a league ranking.
struct LeagueRankInfo {
    int user_seq = 0;
    std::string name;
    int league_point = 0;
    /// The head that the row shows.
    int item_seq = 0;
    int rank = 0;
    int yesterday_rank = 0;
    int rank_change = 0;
    /// Only in the player's own row.
    int allRank = 0;
    int friendRank = 0;
};
