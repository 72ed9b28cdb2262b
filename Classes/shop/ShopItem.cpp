/*
 * Turns one catalogue row of the server into a product and derives from it what the shop shows:
 * names, icons, discount, package contents and the time left in a sale. The constructor reads the
 * row once, limiting the values that later arithmetic or lookups depend on, and the getters
 * compute their results from that stored row on each call. Which fields matter depends on the
 * product type, so most getters branch on it first.
 */
#include "shop/ShopItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/json/Json.h"
#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "engine/base/Clock.h"
#include "widgets/reward/RewardBox.h"

using namespace engine;

namespace {

/// The server's "price_type" for crosses; everything else costs gold.
constexpr int kPricedInCrosses = 3;

// A part line is dereferenced without a check, which holds because getPackageItemsList() adds one
// only when the part exists. With the fallback texts, 30 crosses read "Cross 30".
std::string nameOf(const ShopItem::PackageItem& line) {
    const auto counted = [&](std::string_view key, std::string_view word) {
        return LocalizedFormat("TEXT_ITEM_COUNT", "%s %d", LocalizedString(key, word), line.count);
    };
    switch (line.kind) {
        case PackageItemKind::Chest: return RewardBox::getRewardBoxNameToType(line.chestType);
        case PackageItemKind::Part: return line.part->getPrintName();
        case PackageItemKind::Cross: return counted("TEXT_CROSS", "Cross");
        case PackageItemKind::Gold: return counted("TEXT_GOLD", "Gold");
        case PackageItemKind::Heart: return counted("TEXT_HEART", "Heart");
    }
    return {};
}

/// A price of a reply, kept to what every figure made of it can hold: the payment's cents are whole ints.
double priceOf(const Json& row, std::string_view key) {
    // The integer division gives 21474836 for a 32-bit int; times 100 that is 2147483600, just
    // under the limit of 2147483647.
    constexpr double kDearest = std::numeric_limits<int>::max() / 100;
    const double price = row.getDouble(key);
    // NaN has to be caught before the clamp, which would let it through. Negative prices become 0.
    return std::isfinite(price) ? std::clamp(price, 0.0, kDearest) : 0;
}

}  // namespace

// The part is looked up among the local player's own and stays null when the row names none. The
// read time is stored only with an expiry, as the two are used together in getRemainingSaleTime().
// The limited group is clamped here because getLimitedItemSeqs() uses it without a further check.
// The league is the player's at the time of reading, not a field of the row.
ShopItem::ShopItem(const Json& row)
    : row_{
          .type = ShopProductType{row.getInt("product_type")},
          .productSeq = row.getInt("product_seq"),
          .price = row.getInt("price"),
          .productName = row.getString("product_name"),
          .heart = row.getInt("heart"),
          .gold = row.getInt("gold"),
          .cash = row.getInt("cash"),
          .discountedPrice = priceOf(row, "discounted_price"),
          .finalPrice = priceOf(row, "final_price"),
          .discount = row.getInt("discount"),
          .chestType = row.getInt("box_type"),
          .part = row.has("item_seq") ? UserInfo::getInstance().findPart(row.getInt("item_seq")) : nullptr,
          .moneyType = row.getInt("price_type") == kPricedInCrosses ? RewardType::Cross : RewardType::Gold,
          .saleSeconds = row.getInt("expired_date"),
          .saleReadTime = row.has("expired_date") ? Clock::get().wallSeconds() : 0,
          .buyCount = row.getInt("buy_count"),
          .buyMaxCount = row.getInt("buy_max_count"),
          .packageType = row.getInt("package_type"),
          .buyable = row.getFlag("buy_yn"),
          .addCount = row.getInt("add_count"),
          .productCode = row.getString("product_code"),
          .league = UserInfo::getInstance().getUserGameInfo().league,
          .firstBonus = row.getInt("bonus_cash"),
          .bonusItemGroup = row.getInt("bonus_item_group"),
          .limitedItemGroup = std::clamp(row.getInt("limit_item_group"), 0, kItemSeqsPerType - 1),
          .limitedSkin = row.getInt("skin_seq"),
      } {}

Ref<VipRewardInfo> ShopItem::createVipRewardInfo(const Json& row) {
    auto reward = makeRef<VipRewardInfo>();
    reward->chestType = row.getInt("box_type");
    reward->wingSeq = row.getInt("wing_seq");
    reward->rewardSeq = row.getInt("reward_seq");
    reward->threshold = row.getInt("reward_total");
    // The mere presence of "user_seq" marks the step as claimed; its value is not read.
    reward->received = row.has("user_seq");
    return reward;
}

// Every type but Character is named after its chest, so packages and currencies get their titles
// from getPayID() instead. A character without a part has an empty name.
std::string ShopItem::getName() const {
    if (row_.type != ShopProductType::Character) return RewardBox::getRewardBoxNameToType(row_.chestType);
    return row_.part ? row_.part->getPrintName() : "";
}

std::string ShopItem::getIconPath() const {
    if (row_.type != ShopProductType::Character) return RewardBox::getRewardBoxIconPath(row_.chestType);
    return row_.part ? row_.part->getFileNameIcon() : "";
}

std::string ShopItem::getPayID() const {
    switch (row_.type) {
        case ShopProductType::Package: return getPackageName();
        // The amount follows the word without a space: 500 crosses give "Cross500" with the
        // fallback text.
        case ShopProductType::Cross: return LocalizedString("TEXT_CROSS", "Cross") + std::to_string(row_.cash);
        default: return getName();
    }
}

std::string ShopItem::getMoneyIconPath(RewardType money) {
    switch (money) {
        case RewardType::Gold: return "ui_shop_scene/shop_money_gold.png";
        case RewardType::Cross: return "ui_shop_scene/shop_money_cross.png";
        // Other rewards are no means of payment here and yield an empty path.
        default: return {};
    }
}

int ShopItem::getDisCountPercent() const {
    // Without a crossed-out price there is no discount to show, and the division below would be by
    // zero.
    if (row_.discountedPrice == 0) return 0;
    // Prices are decimal, so an exact 20 % can come out a hair below 20; the nudge keeps it from being cut to 19.
    constexpr double kNudge = 1 + 1e-9;
    // A final price far above a tiny crossed-out one gives a huge negative percentage: 21474836
    // against 0.01 is about -2e11, which no int can hold. The limit keeps the cast defined.
    constexpr double kLimit = 1e6;
    // For 8 instead of 10 this comes to 19.999999999999996, which the nudge lifts just over 20
    // before the cast cuts the fraction.
    const double percent = (1 - row_.finalPrice / row_.discountedPrice) * 100;
    return static_cast<int>(std::clamp(percent * kNudge, -kLimit, kLimit));
}

int ShopItem::getPayCount() const {
    switch (row_.type) {
        case ShopProductType::Heart: return row_.heart;
        case ShopProductType::Gold: return row_.gold;
        case ShopProductType::Cross: return row_.cash;
        // Packages, chests and characters have no single amount; getPackageItemsList() lists what
        // a package holds.
        default: return 0;
    }
}

bool ShopItem::hasSlot() const {
    return row_.type == ShopProductType::Chest || (row_.type == ShopProductType::Character && row_.part);
}

std::string ShopItem::getPackageName() const {
    // Type 10 looks up "TEXT_SHOP_PACKAGE_10", with the server's product name as the fallback.
    return LocalizedString("TEXT_SHOP_PACKAGE_" + std::to_string(row_.packageType), row_.productName);
}

// The order is fixed as chest, part, crosses, gold, hearts, and whatever the row lacks is left
// out. A row with 50 crosses and 1000 gold gives two lines, crosses first. Chests and parts count
// as one each.
std::vector<ShopItem::PackageItem> ShopItem::getPackageItemsList() const {
    std::vector<PackageItem> lines;
    if (row_.chestType != 0) lines.push_back({.kind = PackageItemKind::Chest, .count = 1, .chestType = row_.chestType});
    if (row_.part) lines.push_back({.kind = PackageItemKind::Part, .count = 1, .part = row_.part});
    if (row_.cash > 0) lines.push_back({.kind = PackageItemKind::Cross, .count = row_.cash});
    if (row_.gold > 0) lines.push_back({.kind = PackageItemKind::Gold, .count = row_.gold});
    if (row_.heart > 0) lines.push_back({.kind = PackageItemKind::Heart, .count = row_.heart});
    return lines;
}

// Entries match getPackageItemsList() index by index.
std::vector<std::string> ShopItem::getPackageItemsNameList() const {
    std::vector<std::string> names;
    for (const PackageItem& line : getPackageItemsList()) names.push_back(nameOf(line));
    return names;
}

std::array<int, 4> ShopItem::getLimitedItemSeqs() const {
    std::array<int, 4> itemSeqs{};
    // One number is written per worn part type, in the order of that list. The algorithm does not
    // check the end of the array, so the list must not grow past four types.
    std::ranges::transform(kWornPartTypes, itemSeqs.begin(),
                           [this](AvatarPartType type) { return itemSeqOf(type, row_.limitedItemGroup); });
    return itemSeqs;
}

int ShopItem::getRemainingSaleTime() const {
    // With 60 seconds left at time 1000, time 1045 gives 15 and time 1070 gives -10.
    return static_cast<int>(row_.saleSeconds + row_.saleReadTime - Clock::get().wallSeconds());
}
