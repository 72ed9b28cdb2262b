#pragma once

#include <span>

class Visitor;

/// A stretch of a journey that begins where the one before it ended.
struct Leg {
    const char* name;
    void (*walk)(Visitor&);
};

/// From an empty save folder to the arcade screen after its third stage.
std::span<const Leg> firstBattles();
/// From there, or from the first sight of the lobby, to the first upgrade.
std::span<const Leg> firstLobby();
/// From the lobby and back, through every kind of purchase. In English.
std::span<const Leg> purchases();
/// From the lobby and back, through the league's ranking, a match for which nobody turns up, and the fourth stage.
std::span<const Leg> computerFights();

/// From the lobby. An offer may meet the visitor at the door.
void openTheGoldShop(Visitor& visitor);
/// From the lobby: buys limited chests until their set is whole and its skin is presented.
void winASkin(Visitor& visitor);
