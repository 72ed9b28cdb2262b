/*
 * Builds the popup that congratulates the player on a skin or a pair of wings. The constructor
 * lays out the frame, close button and fireworks that both variants share; a factory then adds the
 * fighter and the texts, and for a skin the equip button. Pressing that button posts a wear
 * request. Its reply comes back through httpRequestListener while the popup lives and is applied
 * without it afterwards, so the player is dressed either way.
 */
#include "shop/limited/LimitedSkinGetPopup.h"

#include <fmt/core.h>

#include "battle/fighter/Character.h"
#include "core/player/UserInfo.h"
#include "engine/render/ClipNode.h"
#include "engine/skeleton/SkeletonNode.h"
#include "shop/limited/LimitedSet.h"
#include "widgets/effects/Fireworks.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/PopupFrame.h"
#include "widgets/reward/WearItem.h"

using namespace engine;

namespace {

constexpr int kCloseTag = 5;
constexpr int kEquipTag = 6;
// Above the frame at 1 and the picture at 2, below the menu at 10.
constexpr int kContentZ = 3;
constexpr int kWingEffect = 10801;
constexpr Vec2 kArtTop{360, 1024};
constexpr Color kUsedButton{80, 80, 80};

}  // namespace

// menu_ has to exist when this returns, because initGetSkin hangs the equip button on it.
LimitedSkinGetPopup::LimitedSkinGetPopup() {
    enableTouch({.priority = 0, .swallows = true});
    addFadingDim(*this, {.at = kScreenCenter}, kQuickDimSeconds);
    PopupFrame::add(*this, {624, 956}, {360, 130}, anchor::kBottom, 1);
    addSprite(*this, limitedPicture("get_bg", "jpg"), {.at = kArtTop, .anchor = anchor::kTop, .z = 2});
    for (const float y : {592.0F, 502.0F})
        addSprite(*this, limitedPicture("get_line"), {.at = {360, y}, .anchor = anchor::kTop, .z = kContentZ});

    menu_ = &addMenu(*this, {.z = 10});
    motion::popInNow(addCloseButton(*menu_, [this] { close(); }, {.at = {360, 86}, .tag = kCloseTag}));
    launchFireworks(*this, {160, 700}, {600, 900});
}

Ref<LimitedSkinGetPopup> LimitedSkinGetPopup::create(int group, int skin) {
    auto popup = makeRef<LimitedSkinGetPopup>();
    popup->initGetSkin(group, skin);
    return popup;
}

Ref<LimitedSkinGetPopup> LimitedSkinGetPopup::createGetWing(int wing) {
    auto popup = makeRef<LimitedSkinGetPopup>();
    popup->initGetWing(wing);
    return popup;
}

// Only this variant registers for replies and sets equipButton_; the wing variant sends no request
// and leaves the button null.
void LimitedSkinGetPopup::initGetSkin(int group, int skin) {
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    equipButton_ = &addButton(*menu_, pressable("ui_player_popup/refund_popup_link_button"),
                              [this, group, skin] { requestEquip(group, skin); },
                              {.at = {360, 270},
                               .tag = kEquipTag,
                               .pressedScale = 1.1F,
                               .caption = LocalizedString("TEXT_LIMIT_SKIN_EQUIP", "Equip"),
                               .captionSize = 36});
    const LimitedSet set{group, skin};
    // The skin's number also picks its effect picture, whereas every pair of wings shares
    // kWingEffect.
    addFighter(*set.createPreview(), skin);
    addTexts(LocalizedString("TEXT_LIMIT_SKIN_GET_SKIN", "Get Skin"), set.name(), set.description());
}

void LimitedSkinGetPopup::initGetWing(int wing) {
    addFighter(*UserInfo::getInstance().getAvatar(), kWingEffect);
    addTexts(LocalizedString("TEXT_VIP_GET_POPUP_TITLE", "Get Vip Reward"),
             LocalizedString(fmt::format("TEXT_WING_NAME_{}", wing), "name"),
             LocalizedString(fmt::format("TEXT_WING_DESCRIPTION_{}", wing), "description"));
}

// Puts the fighter in front of an effect that is cut to the shape of the background picture. If no
// skeleton can be made for the avatar, the popup still opens, with the effect alone.
void LimitedSkinGetPopup::addFighter(const Avatar& avatar, int effect) {
    // The stencil repeats the constructor's background at the same place. The effect starts at y
    // 1130, 106 above the picture's top edge at 1024, and would spill over the frame without it.
    // Move one of the two backgrounds and the other has to follow.
    const auto stencil = Node::create();
    addSprite(*stencil, limitedPicture("get_bg", "jpg"), {.at = kArtTop, .anchor = anchor::kTop});
    addSprite(*addChild(ClipNode::create(stencil, 0), 2), limitedPicture("get_character_effect", effect),
              {.at = {360, 1130}, .anchor = anchor::kTop});
    // A skeleton stands on its position, so this centres it on the picture.
    if (const auto fighter = Character::createSkeletonNode(avatar))
        addNode(*this, fighter, {.at = {340, 640}, .anchor = anchor::kBottomLeft, .z = kContentZ, .scale = 0.8F});
}

void LimitedSkinGetPopup::addTexts(std::string_view title, std::string_view name, std::string_view description) {
    Sprite& plate =
        addSprite(*this, limitedPicture("get_title"), {.at = {360, 1100}, .anchor = anchor::kTop, .z = kContentZ});
    // The title is a child of the plate, so its position counts from the plate's corner and half
    // the width centres it.
    addLabel(plate, title, {.at = {plate.width() / 2, 74}, .size = 34, .fitWidth = 340});
    addLabel(*this, name, {.at = {360, 532}, .z = kContentZ, .size = 34, .box = {480, 60}});
    // The muted lettering needs a pale ground.
    addNineSlice(*this, "custompopup_img/message_plate.png", {}, {480, 150},
                 {.at = {360, 486}, .anchor = anchor::kTop, .z = 2});
    addLabel(*this, description,
             {.at = {360, 460},
              .anchor = anchor::kTop,
              .z = kContentZ,
              .size = 22,
              .color = {74, 95, 138},
              .box = {420, 100}});
}

void LimitedSkinGetPopup::showAni() {
    motion::dropIn(*this);
}

void LimitedSkinGetPopup::close() {
    removeFromParent();
    if (delegate_) delegate_->onClickLimitedSkinGetPopupBackButton(0);
}

void LimitedSkinGetPopup::requestEquip(int group, int skin) {
    // The server may dress the player after this popup has closed, so the reply is not tied to it.
    const auto read = [popup = Weak<LimitedSkinGetPopup>(this)](const ApiReply& reply) {
        // While the popup is there it handles the reply itself, since it also has a button to grey
        // out and an error to show. Once it has gone, a readable reply still dresses the player
        // and an unreadable one is dropped silently.
        if (popup) {
            popup->httpRequestListener(reply);
        } else if (reply.parsed()) {
            LimitedSet::wear(reply);
        }
    };
    // The request is made in the name of UserInfo rather than of this popup, which is what lets
    // the reply outlive it.
    ServerRequest::getInstance().doPost(&UserInfo::getInstance(), api::kUserWearItem,
                                        withLoginToken(wearSetParams(group, skin)), read);
}

// An unreadable reply leaves the button enabled, so the player can press it again. After a wear
// reply it is greyed and disabled, which keeps the same request from being sent twice.
void LimitedSkinGetPopup::httpRequestListener(const ApiReply& reply) {
    if (!reply.parsed()) {
        CustomPopup::showNetworkError();
    } else if (reply.is(api::kUserWearItem) && equipButton_) {
        LimitedSet::wear(reply);
        equipButton_->setColor(kUsedButton);
        equipButton_->setEnabled(false);
    }
}
