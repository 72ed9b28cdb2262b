/*
 * Fills a list cell with one of three looks, each built from a shop item under a group of its own.
 * A look first takes its group from `addLayer` and then adds pictures, numbers and labels to it,
 * so later additions belong over earlier ones. The money and first-purchase looks end in a buy
 * button that takes over the caller's callback; the package look has none. Positions are fixed and
 * fit the cell sizes in the header.
 */
#include "shop/popup/ProductRows.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "shop/ShopItem.h"
#include "shop/common/ShopFigures.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using StringUtils::DigitStyle;

namespace ProductRows {

namespace {

constexpr int kBackgroundTag = 200;
constexpr int kMoneyLayerTag = 1000;
constexpr int kPackageLayerTag = 2000;
constexpr int kFirstPurchaseLayerTag = 3000;
// Half of the 556 by 188 of a normal row. The taller first-purchase row has places of its own.
constexpr Vec2 kMiddle{278, 94};
constexpr float kPriceY = 46;

std::string picture(std::string_view name) {
    return fmt::format("ui_shop_scene/{}.png", name);
}

// Each look gets the plain background, but it is visible only under the money look; the other two
// draw their own ground picture. The returned group is added after it and holds the rest of the
// row.
Node& addLayer(Node& cell, int tag) {
    addNineSlice(cell, "ui_mission_scene/mission_content_bg.png", {}, {556, 178},
                 {.at = kMiddle, .tag = kBackgroundTag, .visible = tag == kMoneyLayerTag});
    return addGroup(cell, {.tag = tag});
}

// Anchored at its left edge, so a longer number grows to the right, away from the sign before it.
void addAmount(Node& layer, DigitStyle style, int amount, Vec2 left, float scale = 1) {
    imageNumberLabel(layer, style, std::to_string(amount), {.at = left, .anchor = anchor::kLeft, .scale = scale});
}

/// A plate with a money's sign at its left, and the whole part of the price.
void addPricePlate(Node& layer, std::string_view plate, const ShopItem& row, Vec2 at) {
    const int price = static_cast<int>(row.getPrice());
    Sprite& ground = addSprite(layer, plate, {.at = at});
    // The number sits 18 right of the plate's centre to leave room for the sign. Up to 999 it
    // keeps its full size; from 1000 on it shrinks to 0.9.
    imageNumberLabel(ground, DigitStyle::Buy, std::to_string(price),
                     {.at = {ground.width() / 2 + 18, ground.height() / 2}, .scale = price < 1000 ? 1 : 0.9F});
}

void addBuyButton(Node& layer, std::string_view stem, Vec2 at, OnClick onBuy) {
    addButton(addScrollMenu(layer), pressable(stem), std::move(onBuy),
              {.at = at, .caption = LocalizedString("TEXT_BUY", "BUY"), .captionSize = 28});
}

void addBadge(Node& layer, std::string_view name, std::string_view text, Vec2 at, float size = 22) {
    addCaption(addSprite(layer, picture(name), {.at = at}), text, {.size = size});
}

// Shrinks the amount as its digits grow, to keep it in the space beside the cross. 1200 has four
// digits and takes the fourth entry, 0.8; six digits are capped to the fifth entry, 0.73, so the
// index never passes the end of the table.
float firstPurchaseAmountScale(int amount) {
    constexpr std::array kByDigits{1.0F, 1.0F, 0.9F, 0.8F, 0.73F};
    return kByDigits[std::min(std::to_string(amount).size(), kByDigits.size()) - 1];
}

// Without a discount, one large price stands at the right. With one, the percentage,
// `getDisCountedPrice` and `getPrice` share the same line, each in a smaller size and squeezed to
// 76 wide if need be.
void addPackagePrice(Node& layer, const ShopItem& row) {
    const int discount = row.getDisCountPercent();
    if (discount <= 0) {
        addLabel(layer, priceText(row.getPrice()), {.at = {446, kPriceY}, .size = 30});
        return;
    }
    addBadge(layer, "shop_content_package_sale_bg", fmt::format("+{}%", discount), {296, kPriceY}, 24);
    addLabel(layer, priceText(row.getDisCountedPrice()), {.at = {404, kPriceY}, .size = 24, .fitWidth = 76});
    // Added after the label at the same place, so that it strikes through that price; the yellow
    // one to its right stays clear.
    addSprite(layer, picture("shop_content_package_discount_line"), {.at = {404, kPriceY}, .scale = 0.8F});
    addLabel(layer, priceText(row.getPrice()),
             {.at = {488, kPriceY}, .size = 24, .color = palette::kBadgeYellow, .fitWidth = 76});
}

}  // namespace

void updateCellMoneyShopUI(Node& cell, const ShopItem& row, OnClick onBuy) {
    Node& layer = addLayer(cell, kMoneyLayerTag);
    const ShopProductType type = row.getItemType();
    addSprite(layer, currencyIcon(type), {.at = {84, 94}, .scale = 1.15F});
    addSprite(layer, "ui_moneyshop_scene/shop_multi.png", {.at = {176, 122}});
    // Gold uses the normal digits, and the other currencies the big ones.
    addAmount(layer, type == ShopProductType::Gold ? DigitStyle::Normal : DigitStyle::Big, row.getPayCount(),
              {200, 124});
    addPricePlate(layer, pricePlate(type), row, {228, 58});
    addBuyButton(layer, "ui_moneyshop_scene/btn_buy", {465, 94}, std::move(onBuy));
}

void updateCellFirstShopUI(Node& cell, const ShopItem& row, OnClick onBuy) {
    Node& layer = addLayer(cell, kFirstPurchaseLayerTag);
    addSprite(layer, picture("shop_first_bg"), {.at = {278, 111}});
    // The picture is chosen by product number, so product 7 needs a file named shop_first_cross_7.
    // A new first-purchase product needs its picture too.
    addSprite(layer, picture(fmt::format("shop_first_cross_{}", row.getProductSeq())), {.at = {96, 116}});
    addSprite(layer, picture("shop_first_x"), {.at = {40, 42}});
    addAmount(layer, DigitStyle::Big, row.getPayCount(), {58, 44}, firstPurchaseAmountScale(row.getPayCount()));
    addSprite(layer, picture("shop_first_plus"), {.at = {190, 112}});
    addSprite(layer, picture("shop_first_reward_zombie"), {.at = {290, 112}});
    addBadge(layer, "shop_first_bonus_bg", LocalizedFormat("TEXT_FIRST_BONUS", "%d Bonus!", row.getFirstBonus()),
             {106, 186});
    // The limit is fixed at 1 here and does not come from the item.
    addBadge(layer, "shop_first_limited_bg", LocalizedFormat("TEXT_FIRST_LIMITED_COUNT", "Limited to %d!", 1),
             {454, 186}, 20);
    addPricePlate(layer, picture("shop_first_price_bg"), row, {454, 136});
    addBuyButton(layer, "ui_shop_scene/shop_first_button", {454, 68}, std::move(onBuy));
}

void updateCellPackageShopUI(Node& cell, const ShopItem& row) {
    Node& layer = addLayer(cell, kPackageLayerTag);
    addSprite(layer, picture(fmt::format("shop_content_package_bg_{}", row.getPackageType())), {.at = kMiddle});
    // A package without an avatar part leaves this area to its background picture.
    if (const AvatarParts* part = row.getParts()) {
        addSprite(layer, part->getFileNameGetItem(), {.at = {100, 86}, .scale = 0.5F});
        addSprite(layer, AvatarParts::getRankImagePath(part->getGrade()), {.at = {160, 44}});
    }
    // A limit of 0 or less means no label. A limit of 1 gets the red one, and 2 or more the purple
    // one.
    if (const int limit = row.getBuyMaxCount(); limit > 0) {
        addBadge(layer, limit == 1 ? "shop_content_package_label_red" : "shop_content_package_lebel_purple",
                 LocalizedFormat("TEXT_SHOP_PACKAGE_LIMIT_LABEL", "%d limit", limit), {66, 166}, 20);
    }
    addLabel(layer, row.getPackageName(), {.at = {200, 148}, .anchor = anchor::kLeft, .size = 32, .fitWidth = 336});
    addLabel(layer, fmt::format("{}", fmt::join(row.getPackageItemsNameList(), ", ")),
             {.at = {200, 100}, .anchor = anchor::kLeft, .size = 20, .color = palette::kBone, .fitWidth = 336});
    addPackagePrice(layer, row);
    // Added last so that it covers the rest of the row, which stays in the list and keeps its
    // price.
    if (row.isSoldOut())
        addBadge(layer, "shop_content_package_sold_out", LocalizedString("TEXT_SHOP_SOLD_OUT", "Sold out"), kMiddle,
                 40);
}

}  // namespace ProductRows
