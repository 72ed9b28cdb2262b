/*
 * Builds the shop's price displays: numbers put together from digit pictures, icons and plates
 * chosen by product type, and price texts whose format a localized key may replace.
 */
#include "shop/common/ShopFigures.h"

#include "core/text/LocalizedString.h"
#include "shop/ShopItem.h"

using namespace engine;
using StringUtils::DigitStyle;

namespace {

constexpr float kGapAfterPoint = 5;
constexpr float kNormalDigitsScale = 0.8F;

/// No table defines the key, since it stands for two formats; each default applies.
std::string priceFormat(std::string_view fallback) {
    constexpr std::string_view kKey = "TEXT_SHOP_PRICE";
    return hasLocalizedString(kKey) ? LocalizedString(kKey) : std::string(fallback);
}

}  // namespace

Node& imageNumberLabel(Node& parent, DigitStyle style, std::string_view text, const NodeOptions& options, float room) {
    Node& row = addGroup(parent, options);
    float width = 0;
    for (const char c : text) {
        const std::string picture = StringUtils::digitPicture(c, style);
        // A character without a picture is skipped and takes no room.
        if (picture.empty()) continue;
        // Each picture starts where the last one ended: widths of 20, 20 and 10 give positions 0,
        // 20 and 40, and a total of 50.
        width += addSprite(row, picture, {.at = {width, 0}, .anchor = anchor::kLeft}).width();
        if (c == 'c') width += kGapAfterPoint;
    }
    row.setContentSize({width, 0});
    const float scale = style == DigitStyle::Normal ? kNormalDigitsScale : options.scale;
    // Shrinks only when needed: 300 wide at 0.8 makes 240, so a room of 200 gives 200 / 300, about
    // 0.67. An empty row keeps its scale, so nothing is divided by zero.
    row.setScale(width * scale > room ? room / width : scale);
    return row;
}

std::string_view currencyIcon(ShopProductType type) {
    switch (type) {
        case ShopProductType::Gold: return "ui_common/common_ui_icon_big_gold.png";
        case ShopProductType::Heart: return "ui_common/common_ui_icon_big_heart.png";
        default: return "ui_common/common_ui_icon_big_cash.png";
    }
}

std::string_view pricePlate(ShopProductType type) {
    return type == ShopProductType::Cross ? "ui_moneyshop_scene/shop_dollar_bg.png"
                                          : "ui_moneyshop_scene/shop_cross_bg.png";
}

std::string priceText(double price) {
    // The cast drops the fraction: 1200.9 is shown as 1200.
    return formatText(priceFormat("%d￥"), static_cast<int>(price));
}

std::string buyCaption(double price) {
    return formatText(priceFormat("%d￥ %s"), static_cast<int>(price), LocalizedString("TEXT_BUY", "Buy"));
}
