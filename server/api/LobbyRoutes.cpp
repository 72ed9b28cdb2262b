/*
 * Serves the daily bonus, the mail, the missions and the free chest. The daily bonus is not
 * credited when it is earned: updateAttend puts it in the mail table, and receivePost pays it out
 * and removes the mail. The free chest is governed by two times on the player, freeBoxAt for when
 * it opens again and specialBoxUntil for how long a better one is on offer.
 */
#include "api/Routes.h"
#include "rules/Chests.h"
#include "rules/Inventory.h"
#include "rules/Missions.h"
#include "rules/Wallet.h"

namespace server {
namespace {

constexpr int kDailyBonusMail = 1;

Json updateAttend(Request& request, Player& player) {
    const int secondsLeft = kDay.secondsLeftAt(request.now);
    // A repeat succeeds without a reward, which keeps a second device from asking at every entry.
    if (request.now < player.attendAgainAt) return {{"remain_time", secondsLeft}, {"attend_day", player.attendDay}};

    const std::vector<Money>& board = request.tables.economy.attendance;
    // Days run from 1 to the size of the board and then start over: with 7 entries, 0 becomes 1, 6
    // becomes 7 and 7 becomes 1. A missed day does not reset the count. The board must not be
    // empty, as its size is the divisor.
    player.attendDay = player.attendDay % static_cast<int>(board.size()) + 1;
    // The next bonus is due when the day turns, not 24 hours later: one taken an hour before the
    // turn can be followed by another after that hour.
    player.attendAgainAt = request.now + secondsLeft;
    const Money& bonus = board[static_cast<std::size_t>(player.attendDay - 1)];
    // The money waits in the mail, so the player's totals do not change here; the reply announces
    // the amounts under add_ keys.
    request.database.run("INSERT INTO mail (user_seq, post_type, gold, cash, heart) VALUES (?, ?, ?, ?, ?)",
                         player.userSeq, kDailyBonusMail, bonus.gold, bonus.cash, bonus.heart);
    missions::count(request.tables, player, MissionKind::DaysAttended, 1, request.now);
    return {{"remain_time", secondsLeft}, {"attend_day", player.attendDay}, {"reward", wallet::amounts(bonus, "add_")}};
}

/// From a row that begins with gold, cash and heart.
Money moneyOf(const Statement& mail) {
    return {mail.integer(0), mail.integer(1), mail.integer(2)};
}

Json checkPost(Request& request, Player& player) {
    Statement count = request.database.query("SELECT count(*) FROM mail WHERE user_seq = ?", player.userSeq);
    // count(*) gives one row even when there is no mail, so the result needs no check.
    count.next();
    return {{"new_post", count.integer(0)}};
}

Json selectPostList(Request& request, Player& player) {
    // Gold, cash and heart must stay the first three columns for moneyOf; the mail's number and
    // type follow as 3 and 4.
    Statement mail = request.database.query(
        "SELECT gold, cash, heart, post_seq, post_type FROM mail WHERE user_seq = ? ORDER BY post_seq", player.userSeq);
    Json list = Json::array();
    while (mail.next()) {
        list.push(
            wallet::amounts(moneyOf(mail), "").set("post_seq", mail.integer(3)).set("post_type", mail.integer(4)));
    }
    return {{"post_list", list}};
}

Json receivePost(Request& request, Player& player) {
    // Reading and removing in one statement means that a mail pays once: a repeat gets no row and
    // ends in MailGone, as does the number of somebody else's mail.
    Statement mail =
        request.database.query("DELETE FROM mail WHERE post_seq = ? AND user_seq = ? RETURNING gold, cash, heart",
                               request.form.integer("post_seq"), player.userSeq);
    require(mail.next(), Status::MailGone, "no such mail");
    wallet::credit(player, moneyOf(mail));
    return {{"reward", wallet::totals(player)}};
}

Json selectMission(Request& request, Player& player) {
    return {{"mission_list", missions::list(request.tables, player, request.now)}};
}

Json receiveMissionReward(Request& request, Player& player) {
    Json reply = missions::claim(request.tables, player, request.form.integer("mission_seq"), request.now);
    // The list is made after the claim, so it shows the missions as the claim left them.
    return reply.merge(selectMission(request, player));
}

Json openFreeBox(Request& request, Player& player) {
    const FreeChestRule& rule = request.tables.economy.freeChest;
    require(request.now >= player.freeBoxAt, Status::NotAllowed, "the free chest is not ready");
    // The special chest is lost at the very second specialBoxUntil names. A value of 0 lies in the
    // past and means that none is on offer.
    const int boxType = request.now < player.specialBoxUntil ? rule.specialBoxType : rule.boxType;
    Chest chest = chests::roll(request.tables, request.dice, boxType, player.league);

    // The wait runs from this opening, not from when the chest became ready, so chests do not pile
    // up for a player who comes late.
    player.freeBoxAt = request.now + rule.waitSeconds;
    // Must follow the choice of boxType above and come before the tutorial branch, which may set
    // it again.
    player.specialBoxUntil = 0;
    if (player.boxTutorial) {
        // The first chest is enough for a first upgrade of the weapon in hand, and promises the special one.
        const int weapon = inventory::wornIn(player, Slot::Weapon);
        // Replaces any number of copies that the roll gave for this weapon; the other parts of the
        // roll stay.
        chest.parts[weapon] = request.tables.catalogue.upgradeCost(weapon, 1).copies;
        player.boxTutorial = false;
        // Counted from when the next chest is ready, so the wait does not use up the offer. With a
        // wait of 100 and a life of 50, opening at time 0 makes the special chest available from
        // 100 to 149.
        player.specialBoxUntil = player.freeBoxAt + rule.specialLifeSeconds;
    }
    Json reply = chests::open(request.tables, player, chest, request.now);
    // The reward is taken out, extended and put back, so that box_time joins what the chest gave
    // instead of replacing it.
    Json reward = reply["reward"];
    return reply.set("reward", reward.set("box_time", rule.waitSeconds));
}

}  // namespace

void addLobbyRoutes(Routes& routes) {
    routes.addForPlayer("/user/updateAttend", updateAttend);
    routes.addForPlayer("/user/checkPost", checkPost);
    routes.addForPlayer("/user/selectPostList", selectPostList);
    routes.addForPlayer("/user/recivePost", receivePost);
    routes.addForPlayer("/user/selectMission", selectMission);
    routes.addForPlayer("/user/reciveMissionReward", receiveMissionReward);
    routes.addForPlayer("/game/openFreeBox", openFreeBox);
}

}  // namespace server
