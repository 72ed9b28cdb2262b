/*
 * Keeps the table from request path to endpoint and wraps the endpoints that act for a player. The
 * constructor has each group of routes register itself through add or addForPlayer, and find looks
 * a path up afterwards. A player's endpoint runs between a load and a save, so its changes to the
 * Player are stored only if it returns without throwing.
 */
#include "api/Routes.h"

#include "rules/Accounts.h"
#include "rules/Missions.h"
#include "store/Players.h"

#include <algorithm>

namespace server {
namespace {

Json runForPlayer(Routes::PlayerEndpoint endpoint, Request& request) {
    const int userSeq = accounts::ownerOfToken(request.database, request.form.textOr("login_token", ""));
    Player player = players::load(request.database, userSeq, request.now);
    // Listed before the endpoint runs, to tell old from new: with {3} here and {3, 7} afterwards,
    // only 7 is reported.
    const std::vector<int> waiting = missions::claimable(request.tables, player, request.now);

    Json reply = endpoint(request, player);
    players::save(request.database, player);

    std::vector<int> finished = missions::claimable(request.tables, player, request.now);
    std::erase_if(finished, [&](int seq) { return std::count(waiting.begin(), waiting.end(), seq) > 0; });
    // The key alone lights the lobby's mark, so it is never sent empty.
    if (!finished.empty()) reply.set("mission_complete", Json::array(finished));
    return reply;
}

}  // namespace

Routes::Routes() {
    addAccountRoutes(*this);
    addSystemRoutes(*this);
    addLobbyRoutes(*this);
    addEquipmentRoutes(*this);
    addBattleRoutes(*this);
    addRankingRoutes(*this);
    addFriendRoutes(*this);
    addShopRoutes(*this);
    addPaymentRoutes(*this);
    addContestRoutes(*this);
}

// emplace leaves an existing entry alone, so the first endpoint added for a path stays.
void Routes::add(std::string path, Endpoint endpoint) {
    endpoints_.emplace(std::move(path), std::move(endpoint));
}

void Routes::addForPlayer(std::string path, PlayerEndpoint endpoint) {
    add(std::move(path), [endpoint](Request& request) { return runForPlayer(endpoint, request); });
}

// Matches the exact path and gives nullptr for an unknown one. Map nodes do not move, so the
// pointer outlives later additions.
const Routes::Endpoint* Routes::find(const std::string& path) const {
    const auto found = endpoints_.find(path);
    return found != endpoints_.end() ? &found->second : nullptr;
}

}  // namespace server
