#pragma once

#include "PlayerState.h"
#include "base/Time.h"

#include <map>
#include <set>
#include <string>

namespace server {

/// How far a player is along one chain of missions, within one turn of the chain's cycle.
struct MissionProgress {
    int turn = 0;
    int count = 0;
    int paidSteps = 0;

    bool operator==(const MissionProgress&) const = default;
};

/// How often a product was bought within one turn of its sale.
struct Purchases {
    int turn = 0;
    int count = 0;

    bool operator==(const Purchases&) const = default;
};

/// All that belongs to one player alone. A request loads it, lets the rules work on it and stores it.
struct Player : PlayerState {
    std::string countryCode;
    std::string language;
    std::string deviceType;

    int rareTicket = 0;
    /// When the next heart began to grow; it means nothing while the hearts are full.
    Time heartSince = 0;

    /// A heart was spent on an arcade stage whose result has not come yet.
    bool stagePaid = false;
    int singleLevel = 1;
    int multiLevel = 1;
    int finishCount = 0;

    int maxLeaguePoint = 0;
    /// The league points with which `dawnDay`, the last day on which they changed, began.
    int dawnPoint = 0;
    int dawnDay = 0;
    int streak = 0;
    int maxStreak = 0;
    int leagueChests = 0;

    Time freeBoxAt = 0;
    Time specialBoxUntil = 0;
    int attendDay = 0;
    Time attendAgainAt = 0;
    Time advertAgainAt = 0;
    bool firstCrossOffer = true;

    /// By the number of the chain's first mission.
    std::map<int, MissionProgress> missions;
    /// By product number.
    std::map<int, Purchases> purchases;
    std::set<int> claimedGifts;
};

}  // namespace server
