#pragma once

#include "base/Dice.h"
#include "rules/Battles.h"

namespace server::arcade {

inline constexpr int kStagesPerChapter = 10;

struct Spoils {
    int gold = 0;
    /// One copy of this part, or 0.
    int itemSeq = 0;
};

/// Books the result of a stage, numbered from 1 across all chapters. It earns something only when a heart was spent on
/// it or it is a first clear, which for the opening stages is free.
Spoils settle(const Tables& tables, Dice& dice, Player& player, int stage, const BattleReport& report, Time now);

}  // namespace server::arcade
