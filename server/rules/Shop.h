#pragma once

#include "base/Dice.h"
#include "base/Json.h"
#include "store/Player.h"
#include "tables/Tables.h"

#include <vector>

/// What is on sale to a player, and what a purchase delivers.
namespace server::shop {

/// The fixed products, then the parts that this player is offered in this turn of the rotation.
std::vector<Product> offers(const Tables& tables, const Player& player, Time now);
/// Refuses the request when the product is unknown or sold out.
Product findBuyable(const Tables& tables, const Player& player, int productSeq, Time now);
/// A row of the shop list.
Json describe(const Product& product, const Player& player, Time now);
/// Hands over a product that has been paid for, and gives the "reward" and any "box" of the reply.
Json deliver(const Tables& tables, Dice& dice, Player& player, const Product& product, Time now);

}  // namespace server::shop
