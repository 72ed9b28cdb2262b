#pragma once

#include "base/Json.h"
#include "store/Player.h"
#include "tables/Catalogue.h"

#include <vector>

/// The parts that a player owns and wears.
namespace server::inventory {

void grant(Player& player, int itemSeq, int copies);
/// Puts a part on in place of the one in its slot. Refuses the request when the player does not own it.
void wear(Player& player, int itemSeq);
/// 0 when the slot is empty.
int wornIn(const Player& player, Slot slot);
std::vector<int> worn(const Player& player);
/// Those of the parts that the player does not own.
std::vector<int> missing(const Player& player, std::vector<int> parts);
/// A skin belongs to whoever owns the whole set of its head.
bool ownsSkin(const Catalogue& catalogue, const Player& player, int skinSeq);
/// Pays for the next level with copies and gold, or refuses the request.
void upgrade(const Catalogue& catalogue, Player& player, int itemSeq);

/// A part's copies and level, which the game resets when they are left out; 0 and 1 for a part not owned.
Json describe(const Player& player, int itemSeq);
/// The four worn parts, as another player gets to see them.
Json describeOutfit(const Player& player);

}  // namespace server::inventory
