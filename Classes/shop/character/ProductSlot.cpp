/*
 * Draws one card of the shelves as a button with league, name, picture and price.
 * createCharacterItemSlot makes and places the button, then the item's type decides the rest: a
 * chest gets its picture and price, a character gets its part's details and either a price or the
 * purchased state. The helpers measure from the button's own height, so it must have its picture
 * before they run.
 */
#include "shop/character/ProductSlot.h"

#include <fmt/core.h>

#include "online/league/League.h"
#include "shop/ShopItem.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace ProductSlot {

namespace {

constexpr float kChestWidth = 124;
constexpr float kNameWidth = 164;
constexpr int kDimZ = 2;

constexpr int tagOf(ShopSlotTag tag) {
    return static_cast<int>(tag);
}

// More digits get smaller type: 950 is set at 45, 9,500 at 38, 95,000 at 30, and 100,000 or more
// at 24.
float priceSize(int price) {
    if (price < 1'000) return 45;
    if (price < 10'000) return 38;
    return price < 100'000 ? 30 : 24;
}

void addCharacter(Node& slot, const ShopItem& item) {
    // Dereferenced untested, so an item that is not a chest must have a part.
    const AvatarParts& part = *item.getParts();
    const Vec2 at{slot.width() / 2, slot.height() - 138};
    addSprite(slot, "ui_zombieset_scene/inventory/char_bg.png", {.at = at});
    addSprite(slot, item.getIconPath(), {.at = at});
    addSprite(slot, AvatarParts::getRankImagePath(part.getGrade()),
              {.at = at + Vec2{50, 48}, .anchor = anchor::kTopRight});
    addLabel(slot, fmt::format("x{}", item.getAddCount()),
             {.at = at + Vec2{46, -38}, .anchor = anchor::kRight, .size = 18});
    // The gauge is built from the slot's tag, so the button must be tagged before this runs.
    const auto gauge = AvatarParts::createUIPartsCount(slot.tag(), part);
    addNode(slot, gauge, {.at = at + Vec2{4, -76}, .tag = gauge->tag(), .scale = 0.8F});
}

void addChest(Node& slot, const ShopItem& item) {
    Sprite& chest =
        addSprite(slot, item.getIconPath(), {.at = {slot.width() / 2, slot.height() - 96}, .anchor = anchor::kTop});
    // Fits the picture to 124 in both directions: a width of 62 is doubled, one of 248 halved. A
    // picture without width keeps its scale, which avoids dividing by zero.
    if (chest.width() > 0) chest.setScale(kChestWidth / chest.width());
}

/// On one line, however long: two would fill the band up to the grade's line.
void addName(Node& slot, std::string_view name, float y) {
    Label& label = addLabel(slot, name, {.at = {slot.width() / 2, y}, .size = 25});
    // Only shrinks: a label 205 wide gets scale 0.8, while one within 164 keeps its size.
    if (label.width() > kNameWidth) label.setScale(kNameWidth / label.width());
}

void addPrice(Node& slot, const ShopItem& item, float y) {
    addLabel(slot, std::to_string(item.getMoneyValue()),
             {.at = {102, y},
              .anchor = anchor::kRight,
              .tag = tagOf(ShopSlotTag::Price),
              .size = priceSize(item.getMoneyValue()),
              .color = kPriceColor,
              .fitWidth = 88});
    // The icon hangs 272 below the upper edge for both kinds of card, whatever `y` the price was
    // given.
    addSprite(slot, ShopItem::getMoneyIconPath(item.getMoneyType()),
              {.at = {134, slot.height() - 272}, .tag = tagOf(ShopSlotTag::MoneyIcon)});
}

void markPurchased(MenuItem& slot, float y) {
    slot.setEnabled(false);
    addSprite(slot, "ui_shop_scene/shop_item_box_dim.png",
              {.anchor = anchor::kBottomLeft, .z = kDimZ, .tag = tagOf(ShopSlotTag::Dim), .opacity = 150});
    // Takes the Price tag because it stands in for the price; a card has one or the other.
    addLabel(slot, LocalizedString("TEXT_SHOP_ITEM_PURCHASED", "Purchased"),
             {.at = {95, y},
              .z = kDimZ,
              .tag = tagOf(ShopSlotTag::Price),
              .size = 24,
              .color = kPriceColor,
              .fitWidth = 150});
}

}  // namespace

void createCharacterItemSlot(Menu& shelf, const ShopItem& item, int tag, Vec2 topLeft, OnClick onTapped) {
    auto& slot = addButton(shelf, "ui_shop_scene/shop_item_box.png", std::move(onTapped),
                           {.anchor = anchor::kBottomLeft, .tag = tag});
    const float top = slot.height();
    // The anchor is the bottom left corner while callers give the top left, so the height is
    // subtracted once the picture has set it. With a height of 300, {62, 992} becomes {62, 692}.
    slot.setPosition(topLeft - Vec2{0, top});
    addLabel(slot, League::getTextToLeagueType(item.getLeagueType()),
             {.at = {slot.width() / 2, top - 36}, .size = 20, .fitWidth = 160});
    addName(slot, item.getName(), top - 60);

    if (item.getItemType() == ShopProductType::Chest) {
        addChest(slot, item);
        addPrice(slot, item, top - 272);
        // A chest leaves before isItemBuyPossible is asked, so it keeps its price and stays open
        // to taps.
        return;
    }
    addCharacter(slot, item);
    if (item.isItemBuyPossible()) {
        addPrice(slot, item, top - 280);
    } else {
        markPurchased(slot, top - 280);
    }
}

}  // namespace ProductSlot
