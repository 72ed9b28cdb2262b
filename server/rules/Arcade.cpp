#include "rules/Arcade.h"

#include "rules/Inventory.h"
#include "rules/Missions.h"
#include "rules/Wallet.h"

#include <algorithm>
#include <utility>

namespace server::arcade {
namespace {

/// The lessons drop no parts, so that nothing interrupts them.
constexpr int kLessonStages = 3;
/// The first clear of every fifth stage is sure to drop a part, and a new one while the set has any.
constexpr int kSureDropEvery = 5;

/// The game keeps the computer's level within four of a stage's own. Ours stays in the kinder part of that span, so
/// that a loss eases the very next try.
int adaptedLevel(int level, int stage, Outcome outcome) {
    constexpr int kBelow = 4;
    constexpr int kAbove = 1;
    const int own = (stage - 1) / (kStagesPerChapter / 2);
    const auto nearOwn = [&](int value) { return std::clamp(value, own - kBelow, own + kAbove); };
    const int change = outcome == Outcome::Win ? 1 : outcome == Outcome::Loss ? -2 : 0;
    return std::clamp(nearOwn(nearOwn(level) + change), 1, kMaxComputerLevel);
}

int goldFor(const ArcadeRule& rule, int stage, Outcome outcome, bool firstClear) {
    const int percent = firstClear ? rule.firstClearPercent : outcome == Outcome::Win ? 100 : rule.consolationPercent;
    return (rule.baseGold + rule.goldPerStage * stage) * percent / 100;
}

int rollDrop(const Tables& tables, Dice& dice, const Player& player, int stage, bool firstClear) {
    if (firstClear && stage <= kLessonStages) return 0;
    const int chapter = (stage - 1) / kStagesPerChapter + 1;
    const std::vector<int> set = tables.catalogue.partsOfSet(tables.catalogue.setOfChapter(chapter));
    if (firstClear && stage % kSureDropEvery == 0) {
        const std::vector<int> missing = inventory::missing(player, set);
        return dice.pick(missing.empty() ? set : missing);
    }
    return dice.chance(tables.economy.arcade.dropPercent) ? dice.pick(set) : 0;
}

}  // namespace

Spoils settle(const Tables& tables, Dice& dice, Player& player, int stage, const BattleReport& report, Time now) {
    const bool won = report.outcome == Outcome::Win;
    const bool firstClear = won && stage > player.clearStage;
    const bool paid = std::exchange(player.stagePaid, false);
    battles::rememberFinishCounts(player, report);
    if (!paid && !firstClear) return {};

    const Spoils spoils{goldFor(tables.economy.arcade, stage, report.outcome, firstClear),
                        won ? rollDrop(tables, dice, player, stage, firstClear) : 0};
    wallet::credit(player, {.gold = spoils.gold});
    if (spoils.itemSeq != 0) inventory::grant(player, spoils.itemSeq, 1);
    if (firstClear) player.clearStage = stage;
    player.singleLevel = adaptedLevel(player.singleLevel, stage, report.outcome);
    battles::countDeeds(tables, player, report, now);
    if (won) missions::count(tables, player, MissionKind::ArcadeWins, 1, now);
    return spoils;
}

}  // namespace server::arcade
