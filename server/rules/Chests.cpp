/*
 * Rolls a chest's contents from its rule and the league, and hands them to a player. The two steps
 * are separate: roll changes no player, and open credits exactly the contents it is given.
 */
#include "rules/Chests.h"

#include "rules/Inventory.h"
#include "rules/Missions.h"
#include "rules/Wallet.h"

namespace server::chests {
namespace {

constexpr int kGoldPercentPerLeague = 15;
constexpr int kGoldRounding = 10;

}  // namespace

Chest roll(const Tables& tables, Dice& dice, int boxType, int league) {
    const ChestRule& rule = tables.economy.chests.at(boxType);
    const auto within = [&](Range range) { return dice.between(range.min, range.max); };

    Chest chest;
    chest.boxType = boxType;
    // Each league above the first adds 15 percent, and the result is cut to a multiple of ten: a
    // roll of 103 in league 3 gives 133, then 130.
    const int gold = within(rule.gold) * (100 + kGoldPercentPerLeague * (league - 1)) / 100;
    chest.money = {gold - gold % kGoldRounding, within(rule.cash), within(rule.heart)};

    std::vector<int> pool = tables.catalogue.partsUpToLeague(league);
    for (int i = 0; i < rule.parts && !pool.empty(); ++i) {
        const int itemSeq = dice.take(pool);
        chest.parts[itemSeq] = within(rule.copies);
    }
    // Adds a copy to a part drawn above, or starts a new entry at one.
    if (rule.prizeGrade) ++chest.parts[dice.pick(tables.catalogue.partsOfGrade(*rule.prizeGrade))];
    return chest;
}

Json open(const Tables& tables, Player& player, const Chest& chest, Time now) {
    Json box = wallet::amounts(chest.money, "add_");
    box.set("box_type", chest.boxType).set("item_list", Json::array(chest.parts, [&](const auto& drop) {
                                               return inventory::describe(player, drop.first)
                                                   .set("add_count", drop.second);
                                           }));
    // Must stay ahead of the credit, or the game would add the contents to totals that already
    // hold them.
    Json reply{{"reward", wallet::totals(player)}, {"box", box}};

    wallet::credit(player, chest.money);
    for (const auto& [itemSeq, copies] : chest.parts) inventory::grant(player, itemSeq, copies);
    missions::count(tables, player, MissionKind::ChestsOpened, 1, now);
    return reply;
}

}  // namespace server::chests
