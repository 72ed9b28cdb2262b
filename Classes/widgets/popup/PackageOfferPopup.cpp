// The form of CustomPopup that advertises one of the two special packages.

#include <array>

#include "core/player/UserInfo.h"
#include "engine/render/ClipNode.h"
#include "shop/ShopItem.h"
#include "widgets/dialog/DialogParts.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/popup/OutfitFigure.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

constexpr int kMenuTag = 1;
// Shares the value 1 with kMenuTag without a clash: the menu is a child of the frame and the light
// a child of the container, so a search by tag among one parent's children cannot confuse them.
constexpr int kLightTag = 1;
constexpr int kLootZ = 5;
constexpr int kTextZ = 11;
constexpr float kCloseButtonWait = 3;

struct Loot {
    std::string_view picture;
    Vec2 at;
    float scale;
    float rotation;
};

constexpr std::array kChestLoot{
    Loot{"ui_zombieset_scene/parts_get_image/character_weapon_ax.png", {360, 892}, 1.05F, -90},
    Loot{"ui_zombieset_scene/parts_get_image/character_weapon_toyhammer.png", {217, 800}, 0.72F, -84},
    Loot{"ui_zombieset_scene/parts_get_image/character_weapon_scimitar.png", {506, 792}, 0.56F, -10},
    Loot{"ui_zombieset_scene/parts_get_image/character_head_cat.png", {325, 658}, 0.69F, 0},
    Loot{"ui_zombieset_scene/parts_get_image/character_leg_brownbear.png", {448, 676}, 0.76F, 0},
    Loot{"common_dialog/get_item/get_item_gold.png", {233, 585}, 0.6F, 0},
    Loot{"common_dialog/get_item/get_item_heart.png", {455, 562}, 0.6F, 38},
};

// The smoothing is switched off on the texture, not on the sprite, so it needs a texture to act
// on; the check covers a sprite that has none.
void addCrispSprite(Node& parent, std::string_view path, Vec2 at) {
    Texture* texture = addSprite(parent, path, {.at = at, .z = kTextZ}).texture();
    if (texture != nullptr) texture->setSmooth(false);
}

void addPitch(Node& parent, std::string_view key, float y, float size) {
    addLabel(parent, LocalizedString(key),
             {.at = {360, y}, .z = kTextZ, .size = size, .color = {255, 140, 185}, .fitWidth = 470});
}

// Lies at z 4, in front of the open chest at 3 and behind the loot or the figure at 5. The
// ClipNode cuts the turning picture to a window of 476 by 830.
void addLight(Node& parent) {
    ClipNode& window = addNode(parent, ClipNode::create(Size{476, 830}), {.at = {362, 638}, .z = 4, .tag = kLightTag});
    addSprite(window, "ui_limited_character_package_popup/limit_get_character_effect_10801.png",
              {.at = window.contentSize().center(), .anchor = {0.5069444, 0.43311036}, .scale = 1.5F})
        .runAction(motion::spin());
}

void addChestOffer(Node& parent) {
    addCrispSprite(parent, "ui_shop_scene/guild_package_title1.png", {360, 1102});
    addSprite(parent, "ui_chest/chest_3_open.png", {.at = {360, 522}, .z = 3, .scale = 0.52F});
    for (std::size_t i = 0; i < kChestLoot.size(); ++i) {
        const Loot& loot = kChestLoot[i];
        // Gives each piece its own tempo, so that the pile does not throb in step: the first gets
        // 0.4, the last 6 / 7 * 0.3 + 0.4, about 0.66. The cast must come before the division,
        // because i / size() in integers would be 0 for all of them.
        const float halfPeriod = static_cast<float>(i) / kChestLoot.size() * 0.3F + 0.4F;
        addSprite(parent, loot.picture, {.at = loot.at, .z = kLootZ, .scale = loot.scale, .rotation = loot.rotation})
            .runAction(motion::pulse(halfPeriod, loot.scale - 0.05F, loot.scale));
    }
    addPitch(parent, "TEXT_GUILD_PACKAGE_TEXT1", 335, 26);
    addPitch(parent, "TEXT_GUILD_PACKAGE_TEXT2", 295, 26);
}

void addCrossOffer(Node& parent) {
    addCrispSprite(parent, "ui_shop_scene/guild_package_title2.png", {360, 1102});
    addCrispSprite(parent, "ui_shop_scene/guild_package_cross.png", {360, 927});
    addSprite(parent, "ui_shop_scene/guild_package_a.png", {.at = {505, 792}, .z = kTextZ});
    addCrispSprite(parent, "ui_shop_scene/guild_package_text2.png", {360, 342});
    addOutfitFigure(parent, "gang", "club", {.at = {310, 420}, .z = kLootZ, .scale = 0.9F});
    addPitch(parent, "TEXT_GUILD_PACKAGE_TEXT3", 277, 22);
}

}  // namespace

// Builds everything inside one container that starts above the screen, so that a single action can
// drop the whole offer into place. A kind other than the two packages still gets the frame, the
// light and both buttons, but no offer, and product_ keeps its former value.
void CustomPopup::popupGuildPackage(PackageOffer kind) {
    Node& container = addGroup(*this, {.at = motion::kAboveScreen});
    Node& frame = PopupFrame::add(container, {552, 950}, {365, 162}, anchor::kBottom, 2);
    PopupFrame::addChain(container, 168);
    addSprite(container, DialogParts::kRedTitle, {.at = {360, 1075}, .z = 10, .scale = 1.43F});
    addLight(container);

    const UserInfo& player = UserInfo::getInstance();
    sellsProduct_ = kind == PackageOffer::StarterPackage || kind == PackageOffer::FirstCross;
    if (sellsProduct_) product_ = player.getGuildPackageItem(kind);
    bool buyable = true;
    if (kind == PackageOffer::StarterPackage) {
        addChestOffer(container);
        index_ = static_cast<int>(kind);
        // The null test comes first, so a missing product is not dereferenced; the buy button then
        // stays visible.
        buyable = !product_ || !product_->isSoldOut();
    } else if (kind == PackageOffer::FirstCross) {
        addCrossOffer(container);
        buyable = player.getIsBuyFirstCross();
    }

    Menu& menu = addMenu(frame, {.tag = kMenuTag, .priority = kPopupTouchPriority});
    offerMenu_ = &menu;
    // At x 276, half the frame's width of 552, the button stands in the middle of the bottom edge.
    // If nothing can be bought it is merely hidden, and the close button still works.
    auto& buy = addButton(menu, DialogParts::kOkButton, [this] { onClickPositive(); },
                          {.at = {276, 0}, .anchor = anchor::kBottom, .pressedScale = 1.05F, .visible = buyable});
    addCrispSprite(buy, "ui_shop_scene/guild_package_get.png", buy.contentSize().center());
    auto& close = addCloseButton(menu, [this] { onClickNegative(); }, {.at = {276, -74}});
    // Has to happen before the container slides in, since the close button's own entrance comes
    // later, from showBackBtnAni().
    motion::prepareForPopIn(close);

    sound::play(sound::kPopupDrop);
    // The steps run in order: a wait of 1 that falls away without a backdrop, the slide, then the
    // close button's timer. noBackdrop_ is read here, so it must be set before this method is
    // called. The captured reference relies on the close button staying in the subtree of the
    // container that runs the action.
    container.runAction(act::sequence(
        {act::delay(noBackdrop_ ? 0 : 1), motion::slideHome(), act::call([&close] { showBackBtnAni(close); })}));
    addBackdropUnlessOff();
    setTag(kPackageOfferTag);
}

// The wait of kCloseButtonWait starts when the slide has ended, not when the popup opens, so the
// player sees the offer at rest before it can be closed.
void CustomPopup::showBackBtnAni(Node& closeButton) {
    closeButton.runAction(act::sequence({act::delay(kCloseButtonWait), motion::popIn()}));
}

// Does nothing until popupGuildPackage() has set offerMenu_. The menu holds both buttons, so
// closing is blocked together with buying.
void CustomPopup::enabledGuildPackageTouch(bool enabled) {
    if (offerMenu_) offerMenu_->setTouchEnabled(enabled);
}
