/*
 * Builds a player's offers, checks that one can be bought, and delivers it. Character offers are
 * generated for each request, so findBuyable goes through offers again to see the same line-up as
 * the list. Purchase limits rest on a count stored with the turn it belongs to. deliver takes no
 * payment and does not check the limit, so findBuyable and the payment have to come before it.
 */
#include "rules/Shop.h"

#include "base/Refusal.h"
#include "rules/Chests.h"
#include "rules/Inventory.h"
#include "rules/Missions.h"
#include "rules/Wallet.h"

#include <optional>

namespace server::shop {
namespace {

// Without restocking the turn stays 0, so the limit holds for good instead of for one sale period.
int turnOf(const Product& product, Time now) {
    return product.restocks && product.sale ? product.sale->turnAt(now) : 0;
}

int timesBought(const Product& product, const Player& player, Time now) {
    const auto found = player.purchases.find(product.seq);
    // A count from another turn reads as 0. With a limit of 3 used up in turn 7, the player has
    // bought none in turn 8, and the next purchase stores turn 8 with a count of 1.
    return found != player.purchases.end() && found->second.turn == turnOf(product, now) ? found->second.count : 0;
}

bool soldOut(const Product& product, const Player& player, Time now) {
    // A limit of 0 means that there is none.
    return product.limit > 0 && timesBought(product, player, now) >= product.limit;
}

/// The line-up is not stored: it is rolled again from the player, the league and the turn.
void addCharacters(const Tables& tables, const Player& player, Time now, std::vector<Product>& products) {
    const ShopTable& table = tables.shop;
    // The player fills the upper half of the seed and the turn the lower, so no two pairs share
    // one: player 2 in turn 5 gives 2 * 2^32 + 5. The draws must keep their order and number, or a
    // product number would stand for another part between listing and buying.
    Dice dice(static_cast<std::uint64_t>(player.userSeq) << 32 |
              static_cast<std::uint32_t>(table.characterRotation.turnAt(now)));
    std::vector<int> pool = tables.catalogue.partsUpToLeague(player.league);
    for (const int seq : table.characterSeqs) {
        const int itemSeq = dice.take(pool);
        // The grade picks the template that sets the price and copies; the fields below are then
        // overwritten for this offer.
        Product product = table.characterByGrade.at(static_cast<std::size_t>(tables.catalogue.gradeOf(itemSeq)));
        product.seq = seq;
        product.type = ProductType::Character;
        product.name = "Character";
        product.itemSeq = itemSeq;
        product.limit = 1;
        // Together with the rotation as its sale, this makes the limit of one start afresh each
        // turn.
        product.restocks = true;
        product.sale = table.characterRotation;
        products.push_back(std::move(product));
    }
}

Chest firstPurchaseChest(const Tables& tables, const Product& product) {
    Chest chest;
    chest.boxType = tables.shop.firstPurchaseBoxType;
    chest.money.cash = product.firstBonus;
    // One copy of each part in the set, with no dice involved.
    for (const int itemSeq : tables.catalogue.partsOfSet(tables.shop.firstPurchaseSet)) chest.parts[itemSeq] = 1;
    return chest;
}

std::optional<Chest> chestOf(const Tables& tables, Dice& dice, const Player& player, const Product& product) {
    // Tested first, so the first-purchase chest takes the place of any chest the product itself
    // would bring.
    if (product.type == ProductType::Crosses && player.firstCrossOffer) return firstPurchaseChest(tables, product);
    if (product.boxType == 0) return std::nullopt;
    Chest chest = chests::roll(tables, dice, product.boxType, player.league);
    if (product.limitedSet != 0) {
        // Always a piece that is still missing, so four packages are sure to complete the set.
        const std::vector<int> set = tables.catalogue.partsOfSet(product.limitedSet);
        const std::vector<int> missing = inventory::missing(player, set);
        // Added on top of the roll, so a piece that the chest already holds gains copies instead
        // of being replaced.
        chest.parts[dice.pick(missing.empty() ? set : missing)] += product.copies;
    }
    return chest;
}

}  // namespace

std::vector<Product> offers(const Tables& tables, const Player& player, Time now) {
    std::vector<Product> products = tables.shop.products;
    addCharacters(tables, player, now, products);
    return products;
}

Product findBuyable(const Tables& tables, const Player& player, int productSeq, Time now) {
    for (const Product& product : offers(tables, player, now)) {
        if (product.seq != productSeq) continue;
        require(!soldOut(product, player, now), Status::NotAllowed, "the product is sold out");
        // Returned as a copy, because the list from offers is gone once the loop ends.
        return product;
    }
    throw Refusal(Status::BadRequest, "no such product");
}

Json describe(const Product& product, const Player& player, Time now) {
    Json row{{"product_type", static_cast<int>(product.type)},
             {"product_seq", product.seq},
             {"product_name", product.name},
             {"price", product.price},
             {"buy_yn", !soldOut(product, player, now)}};
    row.merge(wallet::amounts(product.money, ""));
    if (product.currency != Currency::RealMoney) row.set("price_type", static_cast<int>(product.currency));
    // "final_price" repeats the price that is charged, and "discounted_price" carries the full
    // price.
    if (product.fullPrice > 0) row.set("final_price", product.price).set("discounted_price", product.fullPrice);
    if (product.boxType != 0) row.set("box_type", product.boxType);
    if (product.itemSeq != 0) row.set("item_seq", product.itemSeq).set("add_count", product.copies);
    if (product.firstBonus > 0) row.set("bonus_cash", product.firstBonus);
    if (product.packageType != 0) row.set("package_type", product.packageType);
    if (product.limitedSet != 0) row.set("limit_item_group", product.limitedSet).set("skin_seq", product.skinSeq);
    if (product.limit > 0) row.set("buy_count", timesBought(product, player, now)).set("buy_max_count", product.limit);
    if (product.sale) row.set("expired_date", product.sale->secondsLeftAt(now));
    return row;
}

Json deliver(const Tables& tables, Dice& dice, Player& player, const Product& product, Time now) {
    // The chest is settled before anything changes, because it depends on firstCrossOffer, cleared
    // below, and on the parts still missing, which the grant below could alter.
    const std::optional<Chest> chest = chestOf(tables, dice, player, product);
    player.purchases[product.seq] = {turnOf(product, now), timesBought(product, player, now) + 1};
    if (product.type == ProductType::Crosses) player.firstCrossOffer = false;
    // Purchases with real money do not count towards this mission.
    if (product.currency != Currency::RealMoney) missions::count(tables, player, MissionKind::ShopPurchases, 1, now);
    wallet::credit(player, product.money);
    if (product.itemSeq != 0) inventory::grant(player, product.itemSeq, product.copies);
    // The chest comes last, so its "reward" totals already include the product's own money but not
    // yet the chest's. Without a chest, the totals are those after the delivery.
    if (chest) return chests::open(tables, player, *chest, now);
    return {{"reward", wallet::totals(player)}};
}

}  // namespace server::shop
