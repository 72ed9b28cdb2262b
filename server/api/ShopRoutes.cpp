/*
 * Lists what a player may buy, sells it, and answers charges, which are adverts, store receipts or
 * purchases with crosses. The endpoints share one pattern: look the product up for this player and
 * moment, require that the request agrees with it, and only then move currency and deliver. They
 * change the Player in memory and leave storing it to the wrapper behind addForPlayer. A failed
 * requirement throws a Refusal, which ends the request.
 */
#include "api/Routes.h"
#include "base/Secrets.h"
#include "rules/Inventory.h"
#include "rules/Shop.h"
#include "rules/Wallet.h"

namespace server {
namespace {

// A field whose value is 0 is left out of the row, not sent as 0. The presence of "user_seq" is
// what marks a gift as claimed by this player.
Json describeGift(const Gift& gift, const Player& player) {
    Json row{{"reward_seq", gift.seq}, {"reward_total", gift.chargeTotal}};
    if (gift.boxType != 0) row.set("box_type", gift.boxType);
    if (gift.wingSeq != 0) row.set("wing_seq", gift.wingSeq);
    if (player.claimedGifts.contains(gift.seq)) row.set("user_seq", player.userSeq);
    return row;
}

Json shopList(Request& request, Player& player) {
    const Json rows = Json::array(shop::offers(request.tables, player, request.now),
                                  [&](const Product& product) { return shop::describe(product, player, request.now); });
    // The same rows go out under both list names.
    return {{"is_first", player.firstCrossOffer},
            {"shop_list", rows},
            {"store_list", rows},
            {"vip_shop_list",
             Json::array(request.tables.shop.gifts, [&](const Gift& gift) { return describeGift(gift, player); })}};
}

Json buy(Request& request, Player& player) {
    const Form& form = request.form;
    // The product is looked up afresh, so price and currency come from the server's tables and not
    // from the form.
    const Product product = shop::findBuyable(request.tables, player, form.integer("product_seq"), request.now);
    require(form.integer("product_type") == static_cast<int>(product.type), Status::BadRequest,
            "the product is of another type");
    const bool isCharacter = product.type == ProductType::Character;
    // The client names the character it was shown. If the offer under this product number now
    // holds another one, the purchase stops before anything is paid.
    require(!isCharacter || form.integer("item_seq") == product.itemSeq, Status::NotAllowed, "the line-up has changed");

    wallet::pay(player, product.currency, product.price);
    Json reply = shop::deliver(request.tables, request.dice, player, product, request.now);
    if (isCharacter) reply.set("item_shop_list", inventory::describe(player, product.itemSeq));
    return reply;
}

/// No money moves, so any receipt is believed, once. A real store would be asked here.
Json redeemReceipt(Request& request, Player& player, int chargeSeq, const StoreGoods& goods) {
    const std::string& receipt = request.form.text("token");
    // text() refuses a missing token but lets an empty one through, hence the test here.
    require(!receipt.empty() && request.form.text("product_id") == goods.productId, Status::OrderUnknown,
            "the receipt is not for these goods");
    // The insert is check and record in one step: an ignored row does not count as 1, so the
    // credit below is not reached. Only the hash of the receipt is stored.
    const int added = request.database.run(
        "INSERT OR IGNORE INTO payment (code_hash, user_seq, product_seq, settled) VALUES (?, ?, ?, 1)",
        hashSecret(receipt), player.userSeq, chargeSeq);
    require(added == 1, Status::OrderSettled, "the receipt has been redeemed");
    wallet::credit(player, {.cash = goods.cash});
    return wallet::totals(player);
}

/// An advert's reward, or whatever the money shop sells.
Json chargeResource(Request& request, Player& player) {
    const Economy& economy = request.tables.economy;
    const int chargeSeq = request.form.integer("charge_seq");
    // The number is tried as an advert first, then as store goods, and last as a shop product, so
    // an earlier table wins if two share a number.
    if (const auto advert = economy.adverts.find(chargeSeq); advert != economy.adverts.end()) {
        // The server cannot see that an advert was watched, only that there was time for it.
        require(request.now >= player.advertAgainAt, Status::NotAllowed, "the last advert was too recent");
        // With a wait of 300 seconds, a reward taken at 1000 allows the next one from 1300 on,
        // that second included.
        player.advertAgainAt = request.now + economy.advertWaitSeconds;
        wallet::credit(player, advert->second);
        return wallet::totals(player);
    }
    const auto& storeGoods = request.tables.shop.storeGoods;
    if (const auto goods = storeGoods.find(chargeSeq); goods != storeGoods.end()) {
        return redeemReceipt(request, player, chargeSeq, goods->second);
    }

    const Product product = shop::findBuyable(request.tables, player, chargeSeq, request.now);
    require(product.type == ProductType::Gold || product.type == ProductType::Hearts, Status::NotAllowed,
            "the money shop does not sell it");
    // Tested ahead of the payment so that a shortage of cash is answered with the status kept for
    // this case.
    require(player.cash >= product.price, Status::NotEnoughCashForResource, "not enough crosses");
    wallet::pay(player, product.currency, product.price);
    // Only the "reward" member is the reply here. It is copied out before the temporary that holds
    // it is destroyed.
    return shop::deliver(request.tables, request.dice, player, product, request.now)["reward"];
}

}  // namespace

void addShopRoutes(Routes& routes) {
    routes.addForPlayer("/shop/get/ShopList", shopList);
    routes.addForPlayer("/shop/buy/Shop", buy);
    routes.addForPlayer("/Bramblyte/mobile/user/charge/resource", chargeResource);
}

}  // namespace server
