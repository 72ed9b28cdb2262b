/*
 * Stocks two rows of cards from the player's catalogue, counts down the sale and follows a
 * purchase from request to reply. The constructor builds the fixed artwork and the two menus;
 * updateShopItem then copies the items, draws the cards and starts a one-second timer. Taps and
 * the end of the sale leave through the two callbacks, and the owner answers by calling
 * updateShopItem or takeBoughtCharacter. The number that requestPurchase stores links a reply to
 * its part, so the request has to come first.
 */
#include "shop/character/ProductShelves.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/player/UserInfo.h"
#include "shop/character/ProductSlot.h"
#include "shop/common/SaleTime.h"
#include "shop/common/ShopRequests.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr std::string_view kCountdown = "Timer";
constexpr std::string_view kLine = "ui_shop_scene/shop_line.png";
constexpr std::array kSlotX{62.0F, 267.0F, 472.0F};
constexpr float kFirstLineY = 1010;
constexpr float kChestTitleY = 627;
constexpr float kSecondLineY = kChestTitleY - 26;

// `auto` takes a copy, so erasing here leaves the player's catalogue whole. The catalogue's order
// survives and decides which item gets which slot.
std::vector<Ref<ShopItem>> itemsOf(ShopProductType type) {
    auto items = UserInfo::getInstance().getShopItemInfo();
    std::erase_if(items, [type](const auto& item) { return item->getItemType() != type || !item->hasSlot(); });
    return items;
}

// Ends at scale 1 after 0.2 seconds, so a slot must rest at scale 1 or it would change size.
void pulse(Node& slot, float scale) {
    slot.runAction(act::sequence({act::scaleTo(0.1F, scale), act::scaleTo(0.1F, 1)}));
}

}  // namespace

ProductShelves::ProductShelves(Place place, std::function<void(const ShopItem&)> onTapped,
                               std::function<void()> onSaleEnded)
    : place_(place), onTapped_(std::move(onTapped)), onSaleEnded_(std::move(onSaleEnded)) {
    addHeading("ui_shop_scene/shop_title_character.png", LocalizedString("TEXT_SHOP_CHARACTER", "Character"), kTop);
    addLabel(*this, LocalizedString("TEXT_SHOP_NEW_CHARACTER", "New Items Will appear in"),
             {.at = {360, 1072}, .size = 28, .fitWidth = 600});
    saleLabel_ = &addLabel(*this, "", {.at = {360, 1036}, .size = 34, .color = ProductSlot::kPriceColor});
    addSprite(*this, kLine, {.at = {48, kFirstLineY}, .anchor = anchor::kTopLeft});
    characterMenu_ = &addShelf(kFirstLineY - 46);

    addHeading("ui_shop_scene/shop_title_ chest.png", LocalizedString("TEXT_SHOP_CHEST", "Chest"), kChestTitleY);
    addSprite(*this, kLine, {.at = {360, kSecondLineY}, .anchor = anchor::kTop});
    chestMenu_ = &addShelf(kSecondLineY - 112);
}

void ProductShelves::addHeading(std::string_view banner, std::string_view text, float top) {
    addCaption(addSprite(*this, banner, {.at = {360, top}, .anchor = anchor::kTop, .z = 1}), text,
               {.at = {0, 15}, .size = 40, .fitWidth = 230});
}

Menu& ProductShelves::addShelf(float top) {
    addNineSlice(*this, "ui_shop_scene/shop_bg_gradation.png", {}, {622, 318},
                 {.at = {360, top}, .anchor = anchor::kTop});
    return place_ == Place::PopupPage ? addScrollMenu(*this, {.z = 1}) : addMenu(*this, {.z = 1});
}

void ProductShelves::updateShopItem() {
    characterItems_ = itemsOf(ShopProductType::Character);
    chestItems_ = itemsOf(ShopProductType::Chest);
    redrawSlots();
    // Scheduled before the direct call: with no time left Timer unschedules itself, and the
    // reverse order would leave it ticking.
    schedule(kCountdown, 1, [this] { Timer(); });
    Timer();
}

void ProductShelves::redrawSlots() {
    // The cards' upper edges lie at 992 and 520, a little above their panels, which begin at 964
    // and 489.
    fillShelf(*characterMenu_, characterItems_, kFirstLineY - 18);
    fillShelf(*chestMenu_, chestItems_, kFirstLineY - 490);
}

void ProductShelves::fillShelf(Menu& shelf, const Items& items, float top) {
    shelf.removeAllChildren();
    // There are three positions, so a fourth item stays in the list but gets no card.
    for (std::size_t i = 0; i < std::min(items.size(), kSlotX.size()); ++i) {
        // The closure holds its own Ref, which keeps the item alive for it when updateShopItem
        // replaces the lists.
        const auto tap = [this, item = items[i]](MenuItem& slot) {
            if (place_ == Place::PopupPage) pulse(slot, 1.1F);
            onTapped_(*item);
        };
        ProductSlot::createCharacterItemSlot(shelf, *items[i], static_cast<int>(i), {kSlotX[i], top}, tap);
    }
}

void ProductShelves::setTouchEnabled(bool enabled) {
    characterMenu_->setEnabled(enabled);
    chestMenu_->setEnabled(enabled);
}

void ProductShelves::Timer() {
    // The first character's time stands for the whole row, and an empty row counts as ended.
    const int remaining = characterItems_.empty() ? 0 : characterItems_.front()->getRemainingSaleTime();
    if (remaining > 0) {
        // Time left arms the report again, so the next end is passed on too.
        saleEndReported_ = false;
        saleLabel_->setText(SaleTime::untilNewCharacters(remaining));
        return;
    }
    unschedule(kCountdown);
    saleLabel_->setText(place_ == Place::Screen ? SaleTime::ended() : "end");
    // A fresh list that has ended too would be fetched for ever.
    if (!std::exchange(saleEndReported_, true)) onSaleEnded_();
}

void ProductShelves::requestPurchase(IHttpRequestListener& reader, const ShopItem& item) {
    // An item without a part stores 0, so the number of an earlier purchase cannot linger and be
    // matched with this reply.
    buyItemSeq_ = item.getParts() != nullptr ? item.getParts()->getItemSeq() : 0;
    ShopRequests::requestBuyShopItem(reader, item);
}

const AvatarParts* ProductShelves::takeBoughtCharacter(const Json& reply) {
    const Json holding = reply["item_shop_list"];
    AvatarParts* part = holding ? UserInfo::getInstance().findPart(buyItemSeq_) : nullptr;
    if (part == nullptr) return nullptr;
    // Replaces the count with the server's total instead of adding to it.
    part->setCount(holding.getInt("item_have_cnt"));
    if (!part->getIsGet()) part->markObtained();

    // The line-up may have changed since the tap, so the slot is found by its part.
    const auto sold =
        std::ranges::find_if(characterItems_, [part](const auto& item) { return item->getParts() == part; });
    // The part already belongs to the player, so it is returned even when no card shows it any
    // more.
    if (sold == characterItems_.end()) return part;
    (*sold)->setItemBuyPossible(false);
    // Redrawing discards the old cards, so the one to pulse is looked up afterwards. Its tag is
    // its index in the list: the second character has tag 1.
    redrawSlots();
    if (Node* slot = characterMenu_->childByTag(static_cast<int>(sold - characterItems_.begin()))) pulse(*slot, 1.12F);
    return part;
}
