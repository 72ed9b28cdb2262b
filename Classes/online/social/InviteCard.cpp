/*
 * Draws the shaded card and sorts each touch into three cases: on the button it plays a spring and
 * then calls the subclass's invite, beside the card it leaves the screen, and on the rest of the
 * card it does nothing.
 */
#include "online/social/InviteCard.h"

#include "engine/scene/Director.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kShadeTag = 777;
constexpr int kShade = 150;

}  // namespace

InviteCard::InviteCard(bool swallowsTouches)
    : background_(&addSprite(*this, "ui_main_scene/main_invite_bg.png", {.at = kScreenCenter + Vec2{0, 100}, .z = 1})) {
    addBackdrop(*this, kShade).setTag(kShadeTag);
    enableTouch({.priority = 0, .swallows = swallowsTouches});
}

bool InviteCard::onTouchBegan(const Touch& touch) {
    // The button comes first, so it works even where it reaches beyond the card. It is a weak
    // reference and is empty until a subclass sets one.
    if (button_ && button_->containsWorldPoint(touch.location)) {
        button_->runAction(act::sequence({motion::jelly(), act::call([this] { invite(); })}));
    } else if (!background_->containsWorldPoint(touch.location)) {
        goToBackPage();
    }
    return true;
}

void InviteCard::goToBackPage() {
    // A second request in the same frame would pop the screen beneath too.
    if (!isTouchEnabled()) return;
    setTouchEnabled(false);
    Director::get().popScene();
}
