#pragma once

#include "store/Player.h"

#include <optional>
#include <string_view>

namespace server {
class Database;
}

/// Moves players in and out of the database.
namespace server::players {

/// With the hearts that have grown back by `now`.
std::optional<Player> find(Database& database, int userSeq, Time now);
/// Like find(), but refuses the request when there is no such player.
Player load(Database& database, int userSeq, Time now);
std::optional<int> numberOf(Database& database, std::string_view name);
/// Adds the player, or stores what has changed.
void save(Database& database, const Player& player);

}  // namespace server::players
