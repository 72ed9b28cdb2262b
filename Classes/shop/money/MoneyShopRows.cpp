/*
 * Holds the fixed offers of the three money shops and draws one of them into a table cell. The
 * scene takes its rows from settingPaymentContent and passes each to fillCell, which lays out
 * icon, amount, price and button from left to right. offersVideo decides for both whether a row
 * has a price at all.
 */
#include "shop/money/MoneyShopRows.h"

#include "core/text/LocalizedString.h"
#include "shop/ShopItem.h"
#include "shop/common/ShopFigures.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using StringUtils::DigitStyle;

namespace MoneyShopRows {

namespace {

constexpr int kBackgroundTag = 200;
constexpr int kPriceSignTag = 102;
constexpr int kCaptionTag = 106;
constexpr float kMiddle = 95;
/// What lies between the times sign and the price plate, and on the plate beside its sign.
constexpr float kAmountRoom = 102;
// The price ends at x 405, so one that fills this room starts at 321.
constexpr float kPriceRoom = 84;

// What the face sells. It picks the icon and the price plate alike, and a face that is neither
// gold nor cross counts as hearts.
ShopProductType goodsOf(MoneyShopFace face) {
    switch (face) {
        case MoneyShopFace::Gold: return ShopProductType::Gold;
        case MoneyShopFace::Cross: return ShopProductType::Cross;
        default: return ShopProductType::Heart;
    }
}

void addPrice(Node& cell, MoneyShopFace face, std::string_view price) {
    addSprite(cell, pricePlate(goodsOf(face)), {.at = {345, kMiddle}, .tag = kPriceSignTag});
    imageNumberLabel(cell, DigitStyle::Buy, price, {.at = {405, kMiddle}, .anchor = anchor::kRight, .tag = kPriceTag},
                     kPriceRoom);
}

}  // namespace

// Each entry is amount, price and index. The indexes must run from 0 without gaps, because the
// scene adds them to a base number to name the charge: gold row 2, 150000 for 50 crosses, becomes
// 201 + 2 = 203.
std::vector<PaymentContent> settingPaymentContent(MoneyShopFace face) {
    switch (face) {
        case MoneyShopFace::Gold: return {{"20000", "10", 0}, {"80000", "30", 1}, {"150000", "50", 2}};
        case MoneyShopFace::Cross:
            return {{"50", "2c99", 0},   {"100", "5c98", 1},   {"150", "8c97", 2},
                    {"500", "29c99", 3}, {"1000", "59c99", 4}, {"1500", "89c99", 5}};
        // Row 0 has the price "0", which is not drawn: offersVideo turns that row into a video
        // offer.
        default: return {{"1", "0", 0}, {"10", "10", 1}, {"22", "20", 2}, {"60", "50", 3}, {"150", "100", 4}};
    }
}

bool offersVideo(MoneyShopFace face, const PaymentContent& row) {
    return face == MoneyShopFace::Heart && row.getIndex() == 0;
}

// The cell is only added to, never cleared, so it must come in empty.
void fillCell(Node& cell, MoneyShopFace face, const PaymentContent& row, OnClick onButton) {
    addNineSlice(cell, "ui_mission_scene/mission_content_bg.png", {}, {545, 170},
                 {.at = {299, 100}, .tag = kBackgroundTag});
    addSprite(cell, currencyIcon(goodsOf(face)), {.at = {84, kMiddle}, .scale = 0.8F});
    addSprite(cell, "ui_moneyshop_scene/shop_multi.png", {.at = {145, kMiddle}});
    imageNumberLabel(cell, face == MoneyShopFace::Gold ? DigitStyle::Normal : DigitStyle::Big, row.getPayCount(),
                     {.at = {170, kMiddle}, .anchor = anchor::kLeft, .tag = kAmountTag}, kAmountRoom);

    const bool video = offersVideo(face, row);
    // A video row goes without plate and price; its button keeps the same place and tag as a buy
    // button.
    if (!video) addPrice(cell, face, row.getPayPrice());
    auto& button = addButton(addScrollMenu(cell, {.tag = kMenuTag}),
                             pressable(video ? "ui_moneyshop_scene/btn_movie" : "ui_moneyshop_scene/btn_buy"),
                             std::move(onButton), {.at = {545, kMiddle}, .anchor = anchor::kRight, .tag = kButtonTag});
    addCaption(button, video ? LocalizedString("TEXT_VIDEO_CLICK", "VIDEO CLICK") : LocalizedString("TEXT_BUY", "BUY"),
               {.tag = kCaptionTag, .size = 28});
}

}  // namespace MoneyShopRows
