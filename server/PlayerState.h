#pragma once

#include <map>
#include <string>

namespace server {

/// One part in a player's inventory.
struct OwnedPart {
    int copies = 0;
    int level = 1;
    bool worn = false;
    /// How many steps of the part's finish move the player has mastered.
    int finishCount = 0;

    bool operator==(const OwnedPart&) const = default;
};

/// A player as the server holds it, for looking at and arranging from outside a request.
struct PlayerState {
    int userSeq = 0;
    std::string name;
    int gold = 0;
    int cash = 0;
    /// With the hearts that have grown back by now.
    int heart = 0;
    int clearStage = 0;
    /// Follows from the points. An edit that changes the league alone moves the points to its threshold.
    int league = 1;
    int leaguePoint = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    int boxType = 0;
    int achievePoint = 0;
    int chargeTotal = 0;
    int wingSeq = 0;
    int skinSeq = 0;
    /// Whether the free chest's tutorial is still due.
    bool boxTutorial = false;
    /// Whether friends' challenges are pushed to the player.
    bool pushWanted = true;
    /// By item number. An edit that wears another part takes off the one that held its slot.
    std::map<int, OwnedPart> parts;
};

}  // namespace server
