/*
 * Carries one battle report over to the player: rememberFinishCounts raises the counts kept with
 * the owned parts, and countDeeds feeds the win record and the mission counters.
 */
#include "rules/Battles.h"

#include "rules/Missions.h"

#include <algorithm>

namespace server::battles {

void rememberFinishCounts(Player& player, const BattleReport& report) {
    for (const auto& [itemSeq, count] : report.finishCounts) {
        const auto part = player.parts.find(itemSeq);
        if (part != player.parts.end()) part->second.finishCount = std::max(part->second.finishCount, count);
    }
}

void countDeeds(const Tables& tables, Player& player, const BattleReport& report, Time now) {
    // A finish move counts only in a win. After a loss or a draw this is 0, which missions::count
    // ignores.
    const int finishMoves = report.outcome == Outcome::Win && report.finishMove ? 1 : 0;
    player.finishCount += finishMoves;
    missions::count(tables, player, MissionKind::Battles, 1, now);
    missions::count(tables, player, MissionKind::FinishMoves, finishMoves, now);
    missions::count(tables, player, MissionKind::ItemsUsed, report.itemsUsed, now);
}

}  // namespace server::battles
