#pragma once

#include "store/Player.h"
#include "tables/Tables.h"

#include <map>

namespace server {

inline constexpr int kMaxComputerLevel = 30;

enum class Outcome { Loss = 0, Win = 1, Draw = 2 };

/// What the game says about any battle, arcade or versus.
struct BattleReport {
    Outcome outcome = Outcome::Loss;
    bool finishMove = false;
    int itemsUsed = 0;
    /// The steps of the finish move mastered, by item number.
    std::map<int, int> finishCounts;
};

namespace battles {

/// Keeps the larger count of each part that the player owns.
void rememberFinishCounts(Player& player, const BattleReport& report);
/// Counts the battle, its finish move and its items towards the player's record and missions.
void countDeeds(const Tables& tables, Player& player, const BattleReport& report, Time now);

}  // namespace battles
}  // namespace server
