#pragma once

#include "GameServer.h"
#include "base/Dice.h"
#include "base/Form.h"
#include "base/Json.h"
#include "base/Refusal.h"
#include "store/Database.h"
#include "store/Player.h"
#include "tables/Tables.h"

#include <functional>
#include <map>
#include <string>

namespace server {

/// What an endpoint has to work with. It runs alone, inside one transaction.
struct Request {
    const Form& form;
    /// The server's address as the client knows it, with no closing slash.
    const std::string& origin;
    const Tables& tables;
    const Settings& settings;
    const GameServer::RoomCheck& shareRoom;
    Database& database;
    Dice& dice;
    std::int64_t nowMs;
    Time now;
};

/// The endpoints by path. Each gives the keys of its reply beside "status", or throws a Refusal.
class Routes {
public:
    using Endpoint = std::function<Json(Request&)>;
    using PlayerEndpoint = Json (*)(Request&, Player&);

    /// With every group below.
    Routes();

    void add(std::string path, Endpoint endpoint);
    /// An endpoint for the player whom "login_token" names. What it leaves in the player is stored, and the missions
    /// that it finished are reported as "mission_complete".
    void addForPlayer(std::string path, PlayerEndpoint endpoint);
    const Endpoint* find(const std::string& path) const;

private:
    std::map<std::string, Endpoint> endpoints_;
};

void addAccountRoutes(Routes& routes);
void addSystemRoutes(Routes& routes);
void addLobbyRoutes(Routes& routes);
void addEquipmentRoutes(Routes& routes);
void addBattleRoutes(Routes& routes);
void addRankingRoutes(Routes& routes);
void addFriendRoutes(Routes& routes);
void addShopRoutes(Routes& routes);
void addPaymentRoutes(Routes& routes);
void addContestRoutes(Routes& routes);

}  // namespace server
