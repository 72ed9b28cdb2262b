/*
 * Changes a player's gold, cash and hearts in memory and writes them as JSON for replies. Hearts
 * have no running timer: regrowHearts() works out from `heartSince` how many are due, so it has to
 * run before hearts are spent or shown. Saving the player is left to the caller.
 */
#include "rules/Wallet.h"

#include "base/Refusal.h"

#include <algorithm>

namespace server::wallet {
namespace {

/// Leaves the game's 32-bit sums room to spare.
constexpr std::int64_t kMaxBalance = 999'999'999;

// Adds in 64 bits, so the sum cannot overflow before it is capped: 999,999,990 plus 50 gives
// 999,999,999.
void add(int& balance, int amount) {
    balance = static_cast<int>(std::min(std::int64_t{balance} + amount, kMaxBalance));
}

}  // namespace

void credit(Player& player, const Money& money) {
    add(player.gold, money.gold);
    add(player.cash, money.cash);
    add(player.heart, money.heart);
}

void pay(Player& player, Currency currency, int price) {
    require(currency != Currency::RealMoney, Status::NotAllowed, "the product is sold for real money");
    // Whatever is neither real money nor gold is taken from cash.
    if (currency == Currency::Gold) {
        require(player.gold >= price, Status::NotEnoughGold, "not enough gold");
        player.gold -= price;
    } else {
        require(player.cash >= price, Status::NotEnoughCash, "not enough crosses");
        player.cash -= price;
    }
}

Json totals(const Player& player) {
    return {{"gold", player.gold}, {"cash", player.cash}, {"heart", player.heart}};
}

Json amounts(const Money& money, const std::string& prefix) {
    Json json = Json::object();
    if (money.gold > 0) json.set(prefix + "gold", money.gold);
    if (money.cash > 0) json.set(prefix + "cash", money.cash);
    if (money.heart > 0) json.set(prefix + "heart", money.heart);
    return json;
}

void regrowHearts(Player& player, Time now) {
    // A clock that was set back restarts the timer rather than stopping it.
    player.heartSince = std::min(player.heartSince, now);
    if (player.heart >= kFullHearts) return;
    const Time grown = std::min<Time>((now - player.heartSince) / kSecondsPerHeart, kFullHearts - player.heart);
    player.heart += static_cast<int>(grown);
    // Moves on by whole hearts only, so a part of the wait is not lost: 700 seconds at 1 heart
    // give 2 hearts and leave 100 seconds counted.
    player.heartSince += grown * kSecondsPerHeart;
}

void spendHeart(Player& player, Time now) {
    require(player.heart > 0, Status::NoHeart, "no heart left");
    // Tested before the heart is taken. The timer is stale while hearts are full, and without a
    // restart the time spent full would give the heart straight back.
    if (player.heart >= kFullHearts) player.heartSince = now;
    --player.heart;
}

// Expects regrowHearts() to have run for the same `now`; otherwise the wait could exceed one
// heart's time and the countdown drop below 0. Full hearts show the whole 300 seconds.
Json hearts(const Player& player, Time now) {
    const int waited = player.heart < kFullHearts ? static_cast<int>(now - player.heartSince) : 0;
    return {{"heart", player.heart}, {"heart_time", kSecondsPerHeart - waited}};
}

}  // namespace server::wallet
