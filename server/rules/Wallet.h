#pragma once

#include "base/Json.h"
#include "store/Player.h"
#include "tables/Tables.h"

/// Gold, crosses and hearts. The game regrows hearts on its own screen by the same rule.
namespace server::wallet {

/// Hearts grow back up to this; gifts may go beyond it.
inline constexpr int kFullHearts = 5;
inline constexpr int kSecondsPerHeart = 300;

void credit(Player& player, const Money& money);
/// Refuses the request when the player is short.
void pay(Player& player, Currency currency, int price);
/// The "reward" object: the player's totals as they stand.
Json totals(const Player& player);
/// Only the amounts above 0, under the names of the currencies after `prefix`.
Json amounts(const Money& money, const std::string& prefix);

void regrowHearts(Player& player, Time now);
/// Refuses the request when there is none.
void spendHeart(Player& player, Time now);
/// The hearts, and the seconds until the next one.
Json hearts(const Player& player, Time now);

}  // namespace server::wallet
