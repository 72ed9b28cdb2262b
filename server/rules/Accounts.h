#pragma once

#include "GameServer.h"
#include "store/Player.h"

#include <string>
#include <string_view>

namespace server {
class Database;
struct Tables;
}  // namespace server

/// An account is a platform identity; it gets its player with a nickname. Each operation refuses the request rather
/// than fail.
namespace server::accounts {

/// The account's user number. The first login binds the open key, and every later one must bring the same.
int findOrCreate(Database& database, const Identity& identity);
/// A new login token. The account's last one ends, and with it that device's pushes.
std::string issueToken(Database& database, int userSeq);
int ownerOfToken(Database& database, std::string_view token);
int userTypeOf(Database& database, int userSeq);

/// A device collects the pushes of the last player who registered its id.
void registerPushId(Database& database, int userSeq, std::string_view pushId);
/// 0 for an id that nobody registered.
int ownerOfPushId(Database& database, std::string_view pushId);

/// The account's player under this nickname, with the starter kit; the caller stores it.
Player signUp(Database& database, const Tables& tables, int userSeq, const std::string& name, Time now);
/// Moves the made-up players into a new database.
void addResidents(Database& database, const Tables& tables, Time now);

}  // namespace server::accounts
