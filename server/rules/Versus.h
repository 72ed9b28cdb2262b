#pragma once

#include "base/Dice.h"
#include "rules/Battles.h"

#include <optional>

/// League fights: their points, the chest that they fill, and the computer's stand-in for a missing opponent.
namespace server::versus {

struct Gains {
    int leaguePoints = 0;
    int chestPoints = 0;
    /// The type of the chest that the fight has filled; the caller rolls and opens it.
    std::optional<int> filledChest;
};

Gains settle(const Tables& tables, Player& player, const BattleReport& report, Time now);
/// Keeps the league and the best points in step with the points.
void setLeaguePoints(const Catalogue& catalogue, Player& player, int points);
/// Gives a made-up player these points, and wins and losses that could have led to them.
void inventRecord(const Catalogue& catalogue, Player& player, int points);
/// An opponent about as strong as the player. It is never stored.
Player inventOpponent(const Tables& tables, Dice& dice, const Player& player);

}  // namespace server::versus
