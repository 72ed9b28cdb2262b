#pragma once

#include "base/Json.h"
#include "store/Player.h"
#include "tables/Tables.h"

#include <vector>

/// A player sees one mission of each chain: the first that is not paid yet, or else the last. Daily chains start
/// again each day and event chains each week.
namespace server::missions {

void count(const Tables& tables, Player& player, MissionKind kind, int amount, Time now);
/// The numbers of the missions whose reward waits.
std::vector<int> claimable(const Tables& tables, const Player& player, Time now);
/// The "mission_list" of a reply.
Json list(const Tables& tables, const Player& player, Time now);
/// Pays a finished mission and gives the reply's "reward" and, if the chain goes on, "mission_new". Refuses the
/// request for any other mission.
Json claim(const Tables& tables, Player& player, int missionSeq, Time now);

}  // namespace server::missions
