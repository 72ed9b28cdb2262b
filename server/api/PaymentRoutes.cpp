/*
 * Sells products for real money in two calls and hands out gifts for the sum spent. chargeReady
 * records an order and returns its secret code; chargeComplete needs that code, marks the order
 * settled and delivers the product. Prices come from the shop's table and add up in the player's
 * chargeTotal, which receiveGift compares with what each gift demands.
 */
#include "api/Routes.h"
#include "base/Secrets.h"
#include "rules/Chests.h"
#include "rules/Shop.h"
#include "rules/Wallet.h"

#include <algorithm>

namespace server {
namespace {

// Used at both steps, so the product is looked up and checked afresh when the order is completed.
Product findForRealMoney(Request& request, const Player& player) {
    Product product = shop::findBuyable(request.tables, player, request.form.integer("product_seq"), request.now);
    require(product.currency == Currency::RealMoney, Status::NotAllowed, "the product is not sold for real money");
    return product;
}

/// Opens an order. Both channels' forms come here, and only the product is read from them: the price is ours.
Json chargeReady(Request& request, Player& player) {
    const Product product = findForRealMoney(request, player);
    const std::string code = newSecret();
    // The table gets just the hash, so the code itself exists only in this reply; settleOrder
    // hashes what comes back and compares.
    request.database.run("INSERT INTO payment (code_hash, user_seq, product_seq) VALUES (?, ?, ?)", hashSecret(code),
                         player.userSeq, product.seq);
    // The game insists on the two channel tokens, although it passes neither on.
    return {{"secret_code", code},
            {"token_id", newSecret()},
            {"order_token", newSecret()},
            {"user_seq", std::to_string(player.userSeq)}};
}

void settleOrder(Request& request, const Player& player) {
    const std::string codeHash = hashSecret(request.form.text("secret_code"));
    // All three must match: a code opened for one product does not buy another, and one player's
    // code is of no use to a second player.
    Statement order =
        request.database.query("SELECT settled FROM payment WHERE code_hash = ? AND user_seq = ? AND product_seq = ?",
                               codeHash, player.userSeq, request.form.integer("product_seq"));
    require(order.next(), Status::OrderUnknown, "no such order");
    require(order.integer(0) == 0, Status::OrderSettled, "the order is settled");
    // Once this is set, a repeat with the same code stops at OrderSettled, so one order is not
    // delivered twice.
    request.database.run("UPDATE payment SET settled = 1 WHERE code_hash = ?", codeHash);
}

/// No money moves, so the player's word that the order was paid is enough. A real store would be asked here.
Json chargeComplete(Request& request, Player& player) {
    settleOrder(request, player);
    // Reads the same product_seq that settleOrder has just matched against the order, so what is
    // delivered is what was ordered.
    const Product product = findForRealMoney(request, player);
    player.chargeTotal += product.price;
    Json reply = shop::deliver(request.tables, request.dice, player, product, request.now);
    // A product with itemSeq 0 brings no single item, and item_list is left out.
    if (product.itemSeq != 0) reply.set("item_list", {{"item_seq", product.itemSeq}, {"add_count", product.copies}});
    return reply.set("charge_total", player.chargeTotal);
}

Json receiveGift(Request& request, Player& player) {
    const std::vector<Gift>& gifts = request.tables.shop.gifts;
    const int rewardSeq = request.form.integer("reward_seq");
    const auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const Gift& row) { return row.seq == rewardSeq; });
    require(gift != gifts.end(), Status::BadRequest, "no such gift");
    require(player.chargeTotal >= gift->chargeTotal, Status::NotAllowed, "the gift is out of reach");
    // insert reports false if the number was there already, so this both checks and records the
    // claim. It stands after the test of the total, or a gift still out of reach would be marked
    // as claimed.
    require(player.claimedGifts.insert(rewardSeq).second, Status::NotAllowed, "the gift has been claimed");

    // A gift may bring a wing, a chest or both, with 0 for the one it lacks. The wing replaces the
    // one the player has now.
    if (gift->wingSeq != 0) player.wingSeq = gift->wingSeq;
    if (gift->boxType == 0) return {{"reward", wallet::totals(player)}};
    const Chest chest = chests::roll(request.tables, request.dice, gift->boxType, player.league);
    return chests::open(request.tables, player, chest, request.now);
}

Json randomKey(Request& request, Player& /*player*/) {
    require(request.tables.shop.storeGoods.contains(request.form.integer("charge_seq")), Status::BadRequest,
            "the store does not sell it");
    // The key is new at each call and is not recorded here.
    return {{"random_key", newSecret()}};
}

}  // namespace

void addPaymentRoutes(Routes& routes) {
    routes.addForPlayer("/shop/charge/ready", chargeReady);
    routes.addForPlayer("/shop/charge/complete", chargeComplete);
    // Both completion paths share one handler, so an order settled through one is settled for the
    // other.
    routes.addForPlayer("/shop/charge/complete2", chargeComplete);
    routes.addForPlayer("/shop/recive/Gift", receiveGift);
    routes.addForPlayer("/Bramblyte/mobile/user/random/key", randomKey);
}

}  // namespace server
