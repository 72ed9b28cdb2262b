/*
 * Plays scripts of requests straight into the server's endpoints, on a database in memory. The
 * constructor prepares the schema, the residents and two accounts once. Each call of play then
 * starts from that same state, with the same dice and clock, and leaves no trace in the database.
 * It hands each request to ask, which gives a reply or, for a refusal, nothing.
 */
#include "fuzz/ScriptedServer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text/StringUtils.h"
#include "fuzz/FuzzTarget.h"
#include "rules/Accounts.h"
#include "store/Players.h"
#include "store/Schema.h"

using namespace server;

namespace {

// A fixed start in place of the real clock, so that a script plays alike whenever it is run.
constexpr Time kStart = 1'767'614'400;
constexpr int kLongestWait = 40 * 24 * 3600;
constexpr int kFirstCharacterProduct = 601;

int firstCharacter(const server::Json& catalogue) {
    for (const server::Json& product : catalogue["shop_list"].elements()) {
        if (product["product_seq"].asInt() == kFirstCharacterProduct) return product["item_seq"].asInt();
    }
    return 0;
}

}  // namespace

ScriptedServer::ScriptedServer() : tables_(loadTables(QUIBBLECREST_ASSETS_DIR)), now_(kStart) {
    prepareSchema(database_);
    accounts::addResidents(database_, tables_, now_);
    accounts_ = {join("Kim"), join("Lee")};
}

// The balances are raised on a copy in memory, so the player must be saved before a request can
// spend them.
ScriptedServer::Account ScriptedServer::join(const std::string& name) {
    const int userSeq = accounts::findOrCreate(database_, {.userType = "3", .userId = "guest" + name});
    Player player = accounts::signUp(database_, tables_, userSeq, name, now_);
    player.gold = 100'000;
    player.cash = 2'000;
    players::save(database_, player);
    return {userSeq, accounts::issueToken(database_, userSeq)};
}

std::vector<ScriptedServer::Exchange> ScriptedServer::play(std::string_view script) {
    // Undoes the whole script when play returns or throws. Dice, clock and the variables below are
    // not in the database, so they are set anew by hand.
    const Transaction neverCommitted(database_);
    dice_ = Dice(1);
    now_ = kStart;
    std::string orderCode;
    int characterOnSale = 0;
    std::vector<Exchange> granted;
    for (std::string line : StringUtils::tokenize(script, "\n")) {
        // Each wait is held between 0 and 40 days, so time never runs backwards, though several
        // waits add up. The line then goes on to the route lookup like any other.
        if (line.starts_with('+')) now_ += std::clamp(StringUtils::toInt(line.substr(1)), 0, kLongestWait);
        const bool second = line.starts_with('>');
        if (second) line.erase(0, 1);
        if (line.ends_with("item_seq=")) line += std::to_string(characterOnSale);
        const std::string path = line.substr(0, line.find('?'));
        const Routes::Endpoint* endpoint = routes_.find(path);
        if (endpoint == nullptr) continue;

        // A line without a question mark has a path as long as itself, and substr throws for a
        // start past the end; the min makes that an empty form.
        const std::string form = line.substr(std::min(path.size() + 1, line.size()));
        const auto reply = ask(*endpoint, fmt::format("{}&login_token={}&secret_code={}", form,
                                                      accounts_.at(second ? 1 : 0).token, orderCode));
        if (!reply) continue;
        if (reply->has("secret_code")) orderCode = (*reply)["secret_code"].asText();
        if (reply->has("shop_list")) characterOnSale = firstCharacter(*reply);
        granted.push_back({path, reply->dump()});
    }

    // Runs while the transaction is still open, so it sees what the script has done to both
    // players.
    for (const Account& account : accounts_) {
        const Player player = players::load(database_, account.userSeq, now_);
        check(std::min({player.gold, player.cash, player.heart, player.leaguePoint}) >= 0, "no balance is negative");
        check(std::ranges::count_if(player.parts, [](const auto& part) { return part.second.worn; }) == 4,
              "a player wears four parts");
    }
    return granted;
}

// Any exception but a refusal would be the status "a fault of the server"; here it is a find.
std::optional<server::Json> ScriptedServer::ask(const Routes::Endpoint& endpoint, const std::string& form) {
    const Form fields(form);
    const std::string origin = "http://localhost";
    const Settings settings{.developer = true};
    const GameServer::RoomCheck shareRoom = [](int, int) { return true; };
    Request request{fields, origin, tables_, settings, shareRoom, database_, dice_, now_ * 1000, now_};

    std::optional<server::Json> reply;
    // Nested in play's transaction, so a refusal undoes the writes of this request and keeps those
    // before it. ROLLBACK TO leaves the savepoint standing, which is why RELEASE follows in both
    // cases.
    database_.runScript("SAVEPOINT request");
    try {
        reply = server::Json{{"status", 0}}.merge(endpoint(request));
    } catch (const Refusal&) {
        database_.runScript("ROLLBACK TO request");
    }
    database_.runScript("RELEASE request");
    return reply;
}
