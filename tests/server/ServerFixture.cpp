/*
 * Gives the server tests a controllable server and clients that talk to it over HTTP. The options
 * tie the server to a clock and a log kept in the fixture, so a test can move time and read what
 * was logged. `collect()` is the central check: it takes the player's state before a request,
 * applies the reply to that copy and compares the result with the server's own state afterwards.
 */
#include "server/ServerFixture.h"

#include "http/Http.h"

#include <httplib.h>

#include <stdexcept>

namespace server {
namespace {

/// The game sets its totals from "reward", and then adds each part and whatever a chest holds.
void applyAsTheGameDoes(const Json& reply, PlayerState& state) {
    // The totals have to be set first, because the amounts in a chest are added on top of them.
    const Json& reward = reply["reward"];
    state.gold = reward["gold"].asInt();
    state.cash = reward["cash"].asInt();
    state.heart = reward["heart"].asInt();
    if (reward.has("item_seq")) state.parts[reward["item_seq"].asInt()].copies += reward.intOr("add_count", 1);
    if (reply.has("item_list")) {
        // Here `item_list` is a single object, while inside a chest the same key holds an array.
        state.parts[reply["item_list"]["item_seq"].asInt()].copies += reply["item_list"]["add_count"].asInt();
    }
    const auto update = [&](const Json& item) {
        OwnedPart& part = state.parts[item["item_seq"].asInt()];
        // The listed count is the one before the gift: 3 held and 2 added make 5. An item without
        // `add_count` already shows its final count.
        part.copies = item["item_have_cnt"].asInt() + item.intOr("add_count", 0);
        part.level = item["item_level"].asInt();
    };
    for (const char* key : {"item_shop_list", "upgrade_item"}) {
        if (reply.has(key)) update(reply[key]);
    }
    if (!reply.has("box")) return;
    const Json& box = reply["box"];
    state.gold += box.intOr("add_gold", 0);
    state.cash += box.intOr("add_cash", 0);
    state.heart += box.intOr("add_heart", 0);
    EXPECT_FALSE(box["item_list"].elements().empty());
    for (const Json& item : box["item_list"].elements()) update(item);
}

}  // namespace

Json Client::post(const std::string& path, const std::string& form) const {
    // The token goes in front, so an empty form just leaves a trailing `&`. A request without a
    // reply throws here, because `value()` finds nothing.
    return Json::parse(postForm(baseUrl, path, "login_token=" + token + "&" + form).value());
}

Json Client::ok(const std::string& path, const std::string& form) const {
    Json reply = post(path, form);
    // A wrong status is recorded as a failure but does not stop the test; the caller still gets
    // the reply.
    EXPECT_EQ(reply["status"], 0) << path << " " << form;
    return reply;
}

Status Client::status(const std::string& path, const std::string& form) const {
    return static_cast<Status>(post(path, form)["status"].asInt());
}

Json Client::shopList() const {
    // The shop list is fetched with GET, so the token travels in the query instead of a form.
    const httplib::Result result = httplib::Client(baseUrl).Get("/shop/get/ShopList?login_token=" + token);
    return Json::parse(result ? result->body : "");
}

ServerOptions ServerFixture::options() {
    // The two functions keep a pointer to the fixture. This works because `gameServer` is the last
    // member: it is built after the clock, the mutex and the log, and destroyed before them.
    return {.assetsFolder = QUIBBLECREST_ASSETS_DIR,
            .port = 0,
            .clock = [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now_)); },
            .seed = 1,
            .log =
                [this](std::string_view line) {
                    // The server may log from several threads, so writing and reading the log
                    // share this lock.
                    const std::scoped_lock lock(logMutex_);
                    log_ += line;
                }};
}

Client ServerFixture::logIn(const std::string& guestId) const {
    Client client = stranger();
    client.token = client.ok("/user/login", "user_type=3&user_id=" + guestId)["login_token"].asText();
    return client;
}

Client ServerFixture::join(const std::string& name) {
    // The player is created under the same type and id that `logIn()` sends, so the login finds
    // this player.
    const int userSeq = gameServer->createPlayer({"3", "id" + name}, name);
    Client client = logIn("id" + name);
    client.name = name;
    client.userSeq = userSeq;
    return client;
}

Json ServerFixture::collect(const Client& client, const std::string& path, const std::string& form) const {
    // The state is looked up by name, so the client has to come from `join()`; one from `logIn()`
    // has no name. Nothing else may change the player between the two looks.
    PlayerState game = stateOf(client);
    Json reply = client.ok(path, form);
    applyAsTheGameDoes(reply, game);
    const PlayerState held = stateOf(client);
    EXPECT_EQ(std::tie(game.gold, game.cash, game.heart, game.parts),
              std::tie(held.gold, held.cash, held.heart, held.parts))
        << path << " " << reply.dump();
    return reply;
}

std::string ServerFixture::logged() {
    const std::scoped_lock lock(logMutex_);
    return log_;
}

Json rowOf(const Json& rows, std::string_view key, const Json& value) {
    for (const Json& row : rows.elements()) {
        // Rows without the key are skipped, and the first match is returned as a copy.
        if (row.has(key) && row[key] == value) return row;
    }
    throw std::runtime_error(fmt::format("no row has {} {}", key, value.dump()));
}

std::vector<int> columnOf(const Json& rows, std::string_view key) {
    std::vector<int> column;
    // Keeps the order of the rows, on which comparisons with `ElementsAre` rely.
    for (const Json& row : rows.elements()) column.push_back(row[key].asInt());
    return column;
}

}  // namespace server
