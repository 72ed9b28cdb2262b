/*
 * Answers the account requests, from login to the player's own record. `login` finds or creates
 * the account and issues a token; `signUp` takes that token back and creates the player who
 * belongs to it. These two are added as plain routes because no player need exist yet, and
 * `signUp` saves its player itself. The other handlers are given a `Player`, which they change
 * without saving it here. A failed `require` leaves the handler at once, so checks stand before
 * the steps they protect.
 */
#include "api/Routes.h"
#include "rules/Accounts.h"
#include "rules/Inventory.h"
#include "rules/Wallet.h"
#include "store/Players.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kMaxDeviceDetailBytes = 127;

Json login(Request& request) {
    // Checked first, so that maintenance creates no account and issues no token.
    require(request.settings.maintenanceText.empty(), Status::NotAllowed, "the server is under maintenance");
    const Form& form = request.form;
    const int userSeq = accounts::findOrCreate(
        request.database, {form.text("user_type"), form.text("user_id"), form.textOr("openkey", "")});
    // An account alone gives a `user_status` of false; it turns true once a sign-up has saved a
    // player for that number.
    return {{"login_token", accounts::issueToken(request.database, userSeq)},
            {"user_status", players::find(request.database, userSeq, request.now).has_value()}};
}

/// Each detail is stored only when it is sent.
void readDeviceDetails(const Form& form, Player& player) {
    player.language = form.textOr("language", player.language);
    player.deviceType = form.textOr("device_type", player.deviceType);
    // The longer of the two decides, in bytes and not characters: 127 passes and 128 is refused.
    // The player has been changed by now, so a caller must not catch the refusal and save.
    require(std::max(player.language.size(), player.deviceType.size()) <= kMaxDeviceDetailBytes, Status::BadRequest,
            "the language or the device type is too long");
}

Json signUp(Request& request) {
    const Form& form = request.form;
    const int userSeq = accounts::ownerOfToken(request.database, form.textOr("login_token", ""));
    Player player = accounts::signUp(request.database, request.tables, userSeq, form.text("name"), request.now);
    const std::string country = form.textOr("country_code", player.countryCode);
    // "FR" passes; "fr" and "FRA" do not. The size test is needed as well, because `all_of`
    // accepts an empty text.
    require(
        country.size() == 2 && std::all_of(country.begin(), country.end(), [](char c) { return c >= 'A' && c <= 'Z'; }),
        Status::BadRequest, "the country code is not two capitals");
    player.countryCode = country;
    readDeviceDetails(form, player);
    // Saved only after the country and the device details have passed, so a refused sign-up stores
    // no player.
    players::save(request.database, player);
    return Json::object();
}

// `box_time` is the number of seconds left and not a moment, and it stops at 0: a chest that is
// free at 1,000 gives 40 at 960 and 0 at 1,010. The keys about hearts are merged in from the
// wallet.
Json describeOwnRecord(Request& request, const Player& player) {
    Json record{{"user_seq", player.userSeq},
                {"name", player.name},
                {"country_code", player.countryCode},
                {"user_type", accounts::userTypeOf(request.database, player.userSeq)},
                {"device_type", player.deviceType},
                {"push_yn", player.pushWanted},
                {"gold", player.gold},
                {"cash", player.cash},
                {"charge_total", player.chargeTotal},
                {"clear_stage", player.clearStage},
                {"single_level", player.singleLevel},
                {"multi_level", player.multiLevel},
                {"fatality_count", player.finishCount},
                {"league_seq", player.league},
                {"league_point", player.leaguePoint},
                {"max_league_point", player.maxLeaguePoint},
                {"win", player.win},
                {"lose", player.lose},
                {"draw", player.draw},
                {"victory_val", player.streak},
                {"max_victory_val", player.maxStreak},
                {"box_type", player.boxType},
                {"achieve_point", player.achievePoint},
                {"box_time", static_cast<int>(std::max<Time>(player.freeBoxAt - request.now, 0))},
                {"wing_seq", player.wingSeq},
                {"skin_seq", player.skinSeq}};
    return record.merge(wallet::hearts(player, request.now));
}

Json selectUser(Request& request, Player& player) {
    const Catalogue& catalogue = request.tables.catalogue;
    Json skins = Json::array();
    for (const auto& [skinSeq, head] : catalogue.skins()) {
        // Ownership is worked out for each skin in the catalogue. A player without skins gets an
        // empty array, not a missing key.
        if (inventory::ownsSkin(catalogue, player, skinSeq)) skins.push({{"item_seq", head}, {"skin_seq", skinSeq}});
    }
    // `part` is an entry of the player's map: the item number, then the owned part, whose worn
    // flag is added to the inventory's description.
    const auto describePart = [&](const auto& part) {
        return inventory::describe(player, part.first).set("item_wear", part.second.worn);
    };
    Json reply{{"user_info", describeOwnRecord(request, player)},
               {"user_char_info", Json::array(player.parts, describePart)},
               {"user_char_info2", skins},
               {"box_tutorial_yn", player.boxTutorial}};

    // After the tutorial, the key's presence alone makes the game show the special chest.
    if (player.boxTutorial) {
        // During the tutorial the full lifetime is sent, whatever `specialBoxUntil` holds.
        reply.set("free_box_delete_time", request.tables.economy.freeChest.specialLifeSeconds);
    } else if (player.specialBoxUntil > request.now) {
        // At least 1, given the condition above; from the moment the time is up, the key is left
        // out altogether.
        reply.set("free_box_delete_time", static_cast<int>(player.specialBoxUntil - request.now));
    }
    return reply;
}

Json updateUserPush(Request& request, Player& player) {
    readDeviceDetails(request.form, player);
    // Without `push_yn` the present choice stands: true goes in as 1 and comes out as true again.
    player.pushWanted = request.form.integerOr("push_yn", player.pushWanted, 0, 1) == 1;
    // An empty id counts as none sent, so it registers nothing.
    if (const std::string pushId = request.form.textOr("push_id", ""); !pushId.empty()) {
        accounts::registerPushId(request.database, player.userSeq, pushId);
    }
    return Json::object();
}

Json cheat(Request& request, Player& player) {
    constexpr int kMostCash = 10'000;
    constexpr int kMostTickets = 10;
    // This must come before the credit, as it is the only thing here that limits the request to
    // servers with the setting on.
    require(request.settings.developer, Status::NotAllowed, "the developer setting is off");
    // The lower bound of 0 keeps the request from taking cash away. If the ticket count below is
    // then refused, the exception skips the commit, so the cash is not kept either.
    wallet::credit(player, {.cash = request.form.integer("cash", 0, kMostCash)});
    player.rareTicket += request.form.integer("rare_ticket", 0, kMostTickets);
    return wallet::totals(player).set("rare_ticket", player.rareTicket);
}

}  // namespace

void addAccountRoutes(Routes& routes) {
    routes.add("/user/login", login);
    routes.add("/user/updateUser", signUp);
    routes.addForPlayer("/user/selectUser", selectUser);
    routes.addForPlayer("/user/updateUserPush", updateUserPush);
    routes.addForPlayer("/Bramblyte/mobile/user/cheat", cheat);
}

}  // namespace server
