#pragma once

class Json;

/// What the replies of the start-up requests do to the player's record and the tables.
namespace StartupReplies {

/// Takes each table from the reply and stores it, or from the local database when the reply leaves it out.
void applySystemData(const Json& reply);
/// False when the reply holds no player, or the catalogue offers nothing to wear.
bool applyUser(const Json& reply);
/// Keeps the notices that are to be shown today.
void applyBoard(const Json& reply);

}  // namespace StartupReplies
