/*
 * Turns catalogue replies into lists of shop items and decides from them which offer to advertise.
 * Lookups hand out plain pointers into the current list, which owns the items through Ref, so a
 * pointer kept across a reply needs a Ref of its own. The offer is worked out afresh on every call
 * from the items and the first-purchase flag.
 */
#include "core/player/ShopCatalogue.h"

#include "core/json/Json.h"
#include "engine/base/NotificationCenter.h"
#include "shop/ShopItem.h"

using namespace engine;

namespace {

constexpr int kFirstCrossProduct = 301;
constexpr int kStarterPackageProduct = 401;

template <class Matches>
ShopItem* findItem(const ShopCatalogue::ShopItems& items, Matches matches) {
    // Returns the first match in list order, so a duplicate further down is never seen.
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return matches(*item); });
    return found == items.end() ? nullptr : found->get();
}

}  // namespace

void ShopCatalogue::updateShopCatalogue(const Json& reply) {
    firstCrossOffer_ = reply.getFlag("is_first");
    if (const Json rows = reply["shop_list"]) items_ = getShopInfo(rows);
    if (const Json rows = reply["vip_shop_list"]) {
        vipRewards_.clear();
        for (const Json& row : rows) vipRewards_.push_back(ShopItem::createVipRewardInfo(row));
        // Posted after the refill, so that observers reading the list in response get the new
        // rewards. A reply without this list posts nothing.
        NotificationCenter::get().post(kChargeToralChanged);
    }
}

ShopCatalogue::ShopItems ShopCatalogue::getShopInfo(const Json& rows) {
    ShopItems items;
    for (const Json& row : rows) items.push_back(makeRef<ShopItem>(row));
    return items;
}

ShopItem* ShopCatalogue::findShopItem(int productSeq) const {
    return findItem(items_, [&](const ShopItem& item) { return item.getProductSeq() == productSeq; });
}

ShopItem* ShopCatalogue::getGuildPackageItem(PackageOffer kind) const {
    const auto find = [this](ShopProductType type, int productSeq) {
        return findItem(items_, [&](const ShopItem& item) {
            // Type and number must both match; a product with the right number but another type is
            // not the offer.
            return item.getItemType() == type && item.getProductSeq() == productSeq;
        });
    };
    switch (kind) {
        case PackageOffer::StarterPackage: return find(ShopProductType::Package, kStarterPackageProduct);
        case PackageOffer::FirstCross: return find(ShopProductType::Cross, kFirstCrossProduct);
        default: return nullptr;
    }
}

bool ShopCatalogue::isGuildPackageItemBuyed() const {
    const ShopItem* package = getGuildPackageItem(PackageOffer::StarterPackage);
    // A package missing from the catalogue counts as bought, which keeps getShowPackageType from
    // advertising something that cannot be sold.
    return package == nullptr || package->isSoldOut();
}

PackageOffer ShopCatalogue::getShowPackageType() const {
    // The starter package goes first: with both offers open it is shown, and the first-cross offer
    // follows only once the package is sold out or gone.
    if (!isGuildPackageItemBuyed()) return PackageOffer::StarterPackage;
    // Only the flag is checked here, so getGuildPackageItem may still return null for FirstCross.
    return firstCrossOffer_ ? PackageOffer::FirstCross : PackageOffer::None;
}

bool ShopCatalogue::isLimitedItemPackage() const {
    return std::ranges::any_of(
        items_, [](const auto& item) { return item->getPackageType() == ShopItem::kLimitedPackageType; });
}
