/*
 * Books the result of a league fight into the player and builds a computer opponent near the
 * player's strength. settle() runs once for a reported fight: it updates finish counts and
 * missions, lets recordOutcome() turn the outcome into points, then passes those to
 * addLeaguePoints() and fillChest(). Points reach a player through setLeaguePoints(), so that
 * league and best score follow. inventOpponent() uses the same path through inventRecord() and
 * then copies the player's outfit slot by slot. Nothing here touches the database; the changes
 * live in the Player passed in.
 */
#include "rules/Versus.h"

#include "rules/Inventory.h"
#include "rules/Missions.h"

#include <algorithm>

namespace server::versus {
namespace {

/// Far beyond the numbers of real players.
constexpr Range kComputerUserSeqs{900'000'000, 900'999'999};
// The made-up opponent's points lie in a window of twice this width, centred on the player's own
// unless the league's minimum pushes it up.
constexpr int kOpponentPointSpread = 40;
constexpr int kWholeSetPercent = 50;
/// The result screen takes this change to mean "show no league row".
constexpr int kHiddenChange = -1;

/// Counts the fight in the player's record and gives the points that it is worth.
VersusRule::Points recordOutcome(const VersusRule& rule, Player& player, Outcome outcome) {
    if (outcome == Outcome::Draw) {
        ++player.draw;
        return rule.draw;
    }
    if (outcome == Outcome::Loss) {
        ++player.lose;
        player.streak = 0;
        player.multiLevel = std::max(player.multiLevel - 1, 1);
        return rule.loss;
    }
    // The run is read before this win is added, so a first win earns no bonus. With a
    // longestStreak of 3, wins that start at streaks 0, 1, 2, 3 and 4 earn 0, 1, 2, 3 and 3
    // bonuses. A draw leaves the streak alone.
    const int run = std::min(player.streak, rule.longestStreak);
    ++player.win;
    player.maxStreak = std::max(player.maxStreak, ++player.streak);
    player.multiLevel = std::min(player.multiLevel + 1, kMaxComputerLevel);
    return {rule.win.league + run * rule.streakBonus.league, rule.win.chest + run * rule.streakBonus.chest};
}

// Returns the change really made, which can differ from `points`. A loss of 10 at 4 points gives
// -4, so the total stops at 0. A change of exactly -1 would be read as "no league row", so it
// becomes 0 and the player keeps that point.
int addLeaguePoints(const Catalogue& catalogue, Player& player, int points, Time now) {
    int change = std::max(points, -player.leaguePoint);
    if (change == kHiddenChange) change = 0;
    if (player.dawnDay != kDay.turnAt(now)) {
        player.dawnDay = kDay.turnAt(now);
        // Must come before the points change, as it keeps the total with which the day began.
        player.dawnPoint = player.leaguePoint;
    }
    setLeaguePoints(catalogue, player, player.leaguePoint + change);
    return change;
}

// Returns the type of the chest just filled, or nothing while it still has room. With a capacity
// of 100, 90 points plus 30 fill it and carry 20 over; if the next chest holds only 15, the carry
// is cut to 14, so it still needs another fight. `boxType` has to move on first, because that cut
// uses the new chest's capacity.
std::optional<int> fillChest(const Tables& tables, Player& player, int points) {
    const int filling = player.boxType;
    const int capacity = tables.catalogue.chestOpenPoint(filling);
    player.achievePoint += points;
    if (player.achievePoint < capacity) return std::nullopt;

    const std::vector<int>& cycle = tables.economy.versus.chestCycle;
    player.boxType = cycle[static_cast<std::size_t>(++player.leagueChests) % cycle.size()];
    // One fight fills one chest at most.
    player.achievePoint = std::min(player.achievePoint - capacity, tables.catalogue.chestOpenPoint(player.boxType) - 1);
    return filling;
}

/// Each part has the grade and level of the player's own in that slot.
void dressLike(const Catalogue& catalogue, Dice& dice, const Player& player, Player& opponent) {
    // Rolled once for the whole outfit, not once for each slot.
    const bool wholeSet = dice.chance(kWholeSetPercent);
    for (const int own : inventory::worn(player)) {
        std::vector<int> choices = catalogue.partsOfGrade(catalogue.gradeOf(own));
        std::erase_if(choices, [&](int part) { return slotOf(part) != slotOf(own); });
        int part = choices.empty() ? own : dice.pick(choices);
        // The set is read from the head that the opponent wears at this moment, so other slots can
        // match it only once the head is dressed. The matching part is used only if it is among
        // the choices, that is, of the right grade.
        const int matching = itemSeqOf(slotOf(own), setOf(inventory::wornIn(opponent, Slot::Head)));
        if (wholeSet && std::count(choices.begin(), choices.end(), matching) > 0) part = matching;
        opponent.parts[part] = {.copies = 1, .level = player.parts.at(own).level, .worn = true};
    }
}

}  // namespace

Gains settle(const Tables& tables, Player& player, const BattleReport& report, Time now) {
    battles::rememberFinishCounts(player, report);
    battles::countDeeds(tables, player, report, now);
    missions::count(tables, player, MissionKind::VersusFights, 1, now);
    if (report.outcome == Outcome::Win) missions::count(tables, player, MissionKind::VersusWins, 1, now);

    const VersusRule::Points points = recordOutcome(tables.economy.versus, player, report.outcome);
    // Braces evaluate from left to right, so the league points are settled before the chest. The
    // first value is the change after clamping, not the rule's figure.
    return {addLeaguePoints(tables.catalogue, player, points.league, now), points.chest,
            fillChest(tables, player, points.chest)};
}

void setLeaguePoints(const Catalogue& catalogue, Player& player, int points) {
    player.leaguePoint = points;
    player.maxLeaguePoint = std::max(player.maxLeaguePoint, points);
    player.league = catalogue.leagueAt(points);
}

// Uses no dice, so equal points give equal records. For 130 points in league 3: 8 losses, 9 wins,
// a best streak of 5, a current streak of 2 and a finish count of 4. The league must be set first
// because the best streak depends on it. There is at least one win, and the current streak cannot
// exceed the best one.
void inventRecord(const Catalogue& catalogue, Player& player, int points) {
    setLeaguePoints(catalogue, player, points);
    player.lose = 1 + points / 25 + points % 4;
    player.win = 1 + points / 30 + player.lose / 2;
    player.maxStreak = std::min(player.win, 1 + player.league + points % 3);
    player.streak = points % (player.maxStreak + 1) / 2;
    player.finishCount = player.win / 2;
}

Player inventOpponent(const Tables& tables, Dice& dice, const Player& player) {
    std::vector<std::string> names = tables.computerNames;
    std::erase(names, player.name);

    Player opponent;
    opponent.userSeq = dice.between(kComputerUserSeqs.min, kComputerUserSeqs.max);
    opponent.name = dice.pick(names);
    opponent.countryCode = dice.pick(tables.computerCountries);
    // The league's minimum is the floor, so the opponent is not from a lower league but may be
    // from a higher one. With 300 points in a league that starts at 280, the window begins at 280
    // rather than 260.
    const int lowest = std::max(player.leaguePoint - kOpponentPointSpread, tables.catalogue.minPointOf(player.league));
    inventRecord(tables.catalogue, opponent, lowest + dice.between(0, 2 * kOpponentPointSpread));
    dressLike(tables.catalogue, dice, player, opponent);
    return opponent;
}

}  // namespace server::versus
