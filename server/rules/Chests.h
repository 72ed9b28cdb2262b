#pragma once

#include "base/Dice.h"
#include "base/Json.h"
#include "store/Player.h"
#include "tables/Tables.h"

#include <map>

namespace server {

struct Chest {
    int boxType = 0;
    Money money;
    /// Copies by item number.
    std::map<int, int> parts;
};

namespace chests {

Chest roll(const Tables& tables, Dice& dice, int boxType, int league);

/// Credits the chest and gives the "reward" and "box" of the reply. The game sets its totals from "reward" and adds
/// the contents as it shows them, so both describe the player as they were before the chest: call this last.
Json open(const Tables& tables, Player& player, const Chest& chest, Time now);

}  // namespace chests
}  // namespace server
