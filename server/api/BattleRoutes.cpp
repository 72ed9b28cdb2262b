/*
 * Starts and finishes arcade games and fights. A start takes a heart, unless the fight is
 * friendly, and a fight also gets a row in fight plus a fighter row for each real player. The
 * finish turns the form into a BattleReport and hands it to the arcade or versus rules, whose
 * gains go into the reply together with the player's new totals. The fight_seq given out at the
 * start links the two requests, and removing the caller's fighter row is what lets a result count
 * once.
 */
#include "api/Routes.h"
#include "rules/Arcade.h"
#include "rules/Challenges.h"
#include "rules/Chests.h"
#include "rules/Inventory.h"
#include "rules/Versus.h"
#include "rules/Wallet.h"
#include "store/Players.h"

namespace server {
namespace {

constexpr int kLeagueFight = 1;
constexpr int kFriendFight = 2;
constexpr int kFinishSteps = 4;
constexpr int kMostItemsUsed = 999;

// Arcade games and fights send the outcome under different names, so the caller passes the key.
// The outcome is required, while a missing finish move, item count or command count is taken as 0.
BattleReport readReport(const Form& form, std::string_view outcomeKey) {
    BattleReport report;
    report.outcome = static_cast<Outcome>(form.integer(outcomeKey, 0, static_cast<int>(Outcome::Draw)));
    report.finishMove = form.integerOr("fatality_count", 0, 0, 1) == 1;
    report.itemsUsed = form.integerOr("item_count", 0, 0, kMostItemsUsed);
    // The first pass reads weapon_seq and weapon_command_cnt, the second set_seq and
    // set_command_cnt. Each count is filed under the number sent with it, and a missing number is
    // filed under 0.
    for (const std::string owner : {"weapon", "set"}) {
        report.finishCounts[form.integerOr(owner + "_seq", 0)] =
            form.integerOr(owner + "_command_cnt", 0, 0, kFinishSteps);
    }
    return report;
}

Json startArcadeGame(Request& request, Player& player) {
    wallet::spendHeart(player, request.now);
    // Set after spendHeart has returned, so a payment that fails by throwing leaves the flag as it
    // was.
    player.stagePaid = true;
    return {{"user", wallet::hearts(player, request.now)}};
}

Json finishArcadeGame(Request& request, Player& player) {
    const int chapter = request.form.integer("chapter", 1, request.tables.catalogue.chapterCount());
    // Stages are numbered from 1 straight through the chapters: chapter 3, stage 2 becomes 2 *
    // kStagesPerChapter + 2. The range on stage matters, because a larger number would run on into
    // the next chapter.
    const int stage =
        (chapter - 1) * arcade::kStagesPerChapter + request.form.integer("stage", 1, arcade::kStagesPerChapter);
    const arcade::Spoils spoils = arcade::settle(request.tables, request.dice, player, stage,
                                                 readReport(request.form, "success_yn"), request.now);
    // The totals are read after settle and so include whatever it has credited; add_gold tells the
    // gain by itself.
    Json reward = wallet::totals(player).set("add_gold", spoils.gold);
    // 0 stands for no item, and the key is then left out of the reply.
    if (spoils.itemSeq != 0) reward.set("item_seq", spoils.itemSeq);
    return {{"single_level", player.singleLevel}, {"reward", reward}};
}

// Returns the new fight's number, which the client must send back to finishGame. Whoever is not in
// fighters gets no row and cannot settle this fight.
int openFight(Database& database, bool friendly, std::initializer_list<int> fighters) {
    const int fightSeq = database.insert("INSERT INTO fight (friendly) VALUES (?)", friendly);
    for (const int userSeq : fighters) database.run("INSERT INTO fighter VALUES (?, ?)", fightSeq, userSeq);
    return fightSeq;
}

Json startAgainstComputer(Request& request, Player& player) {
    wallet::spendHeart(player, request.now);
    const Player opponent = versus::inventOpponent(request.tables, request.dice, player);
    // The caller is the one fighter on record, since the opponent is made up for this request and
    // sends no report. The reply carries the whole opponent because a made-up one has to be
    // described to the game here.
    return {{"target_info",
             {{"fight_seq", openFight(request.database, false, {player.userSeq})},
              {"user_seq", opponent.userSeq},
              {"name", opponent.name},
              {"country_code", opponent.countryCode},
              {"league_point", opponent.leaguePoint},
              {"win", opponent.win},
              {"lose", opponent.lose},
              {"victory_val", opponent.streak},
              {"wing_seq", opponent.wingSeq},
              {"skin_seq", opponent.skinSeq}}},
            {"target_item_info", inventory::describeOutfit(opponent)}};
}

/// Only the room's master asks, for both.
Json startAgainstPlayer(Request& request, Player& player, bool friendly) {
    Player opponent = players::load(request.database, request.form.integer("target_seq"), request.now);
    // Past this check the two Player objects stand for different accounts, so saving the opponent
    // below cannot overwrite the caller, and the fight gets two different fighters.
    require(opponent.userSeq != player.userSeq, Status::BadRequest, "a player cannot fight themselves");
    if (friendly) {
        // A friendly fight costs neither side a heart; it has to pass the challenge rules instead.
        Challenges(request.database, request.nowMs).startFight(player.userSeq, opponent.userSeq);
    } else {
        wallet::spendHeart(player, request.now);
        // Without the relay's word, anybody could drain another player's hearts by naming them.
        if (opponent.heart > 0 && request.shareRoom && request.shareRoom(player.userSeq, opponent.userSeq)) {
            // An opponent without hearts, or a server without a shareRoom callback, does not stop
            // the fight: this branch is skipped and the caller alone pays.
            wallet::spendHeart(opponent, request.now);
            // The opponent was loaded just for this request, so the spent heart would be lost
            // without this save.
            players::save(request.database, opponent);
        }
    }
    return {
        {"target_info", {{"fight_seq", openFight(request.database, friendly, {player.userSeq, opponent.userSeq})}}}};
}

Json startGame(Request& request, Player& player) {
    // A friendly fight needs another player and goes to startAgainstPlayer even without
    // target_seq. A league fight goes there when target_seq is sent and otherwise meets the
    // computer.
    const bool friendly = request.form.integer("fight_type", kLeagueFight, kFriendFight) == kFriendFight;
    Json reply = friendly || request.form.has("target_seq") ? startAgainstPlayer(request, player, friendly)
                                                            : startAgainstComputer(request, player);
    // Read after the start, so the reply shows the hearts left once the fight is paid for.
    return reply.set("user", wallet::hearts(player, request.now));
}

/// Each player reports for themselves, once. Both may claim the win: after a broken link each saw the other leave.
Json finishGame(Request& request, Player& player) {
    Database& database = request.database;
    const int fightSeq = request.form.integer("fight_seq");
    const BattleReport report = readReport(request.form, "victory_yn");
    // One statement both checks and claims: it removes a row the first time and none for a repeat
    // or for somebody else's fight. It must come before any gain is given. The other fighter's row
    // stays, so they can still report.
    require(database.run("DELETE FROM fighter WHERE fight_seq = ? AND user_seq = ?", fightSeq, player.userSeq) > 0,
            Status::NotAllowed, "the fight is not the player's, or is settled");
    if (database.exists("SELECT 1 FROM fight WHERE fight_seq = ? AND friendly", fightSeq)) {
        // The game reads nothing from this reply, so nothing may change that it would have to be told.
        battles::rememberFinishCounts(player, report);
        return Json::object();
    }

    // settle changes the player, so the plain values below are the new ones and the add_ values
    // are the differences.
    const versus::Gains gains = versus::settle(request.tables, player, report, request.now);
    Json reply{{"user_info",
                {{"league_point", player.leaguePoint},
                 {"add_league_point", gains.leaguePoints},
                 {"victory_val", player.streak},
                 {"box_type", player.boxType},
                 {"achieve_point", player.achievePoint},
                 {"add_achieve_point", gains.chestPoints}}},
               {"multi_level", player.multiLevel},
               {"reward", wallet::totals(player)}};
    if (!gains.filledChest) return reply;
    // filledChest holds a box type and is empty when the fight filled no chest. The league is read
    // after settle, so a change made there already counts for the roll.
    const Chest chest = chests::roll(request.tables, request.dice, *gains.filledChest, player.league);
    return reply.merge(chests::open(request.tables, player, chest, request.now));
}

}  // namespace

void addBattleRoutes(Routes& routes) {
    routes.addForPlayer("/game/startArcadeGame", startArcadeGame);
    routes.addForPlayer("/game/finishArcadeGame", finishArcadeGame);
    routes.addForPlayer("/game/startGame", startGame);
    routes.addForPlayer("/game/finishGame", finishGame);
}

}  // namespace server
