/*
 * Builds one package's card on the bar and slides it between its own place and the middle of the
 * screen. Both moves go through moveTo(), which also changes the caption of the action button. The
 * card does not know what its buttons do; the two callbacks it is given decide that.
 */
#include "shop/limited/LimitedPackageBox.h"

#include <fmt/core.h>

#include "shop/limited/LimitedShowcase.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr float kBottomY = 22;

std::string goText() {
    return LocalizedString("TEXT_LIMIT_SKIN_GO", "Go!");
}

}  // namespace

LimitedPackageBox::LimitedPackageBox(Node& bar, int group, float restX, OnClick onAction, OnClick onQuestion)
    : restX_(restX),
      box_(&addSprite(bar, limitedPicture("box", group), {.at = {restX, kBottomY}, .anchor = anchor::kBottom})),
      menu_(&addMenu(*box_, {.z = 1})) {
    // The top right corner of the picture, from which the children are placed. On a card 300 by
    // 180 the question button stands at (266, 146) and the name may be 154 wide.
    const Vec2 corner{box_->width(), box_->height()};
    addLabel(*box_, LocalizedString(fmt::format("TEXT_LIMIT_SKIN_CEHST_{}", group), "name"),
             {.at = {84, corner.y - 34}, .anchor = anchor::kLeft, .size = 30, .fitWidth = corner.x - 146});
    addSprite(*box_, limitedPicture("box_belt"), {.at = {0, corner.y}, .anchor = anchor::kTopLeft});
    addLabel(*box_, LocalizedString("TEXT_LIMIT_SKIN_TIME_LIMIT", "Limited!"),
             {.at = {36, corner.y - 36}, .size = 18, .color = {253, 231, 31}, .fitWidth = 74})
        .setRotation(-45);
    addLabel(*box_, LocalizedString("TEXT_LIMIT_SKIN_CHEST_DESCRIPTION", "Get Skin!"),
             {.at = {corner.x - 18, 28}, .anchor = anchor::kRight, .size = 22, .fitWidth = 170});

    addButton(*menu_, pressable("ui_limited_character_package_popup/limit_question"), std::move(onQuestion),
              {.at = corner - Vec2{34, 34}, .tag = group});
    auto& action = addButton(*menu_, pressable("ui_limited_character_package_popup/limit_button"), std::move(onAction),
                             {.at = {76, 48}, .tag = group, .pressedScale = 1.1F});
    actionLabel_ = &addCaption(action, goText(), {.at = {0, 4}, .size = 24, .color = kBlack});
}

void LimitedPackageBox::showOverview() {
    moveTo(restX_, goText());
}

void LimitedPackageBox::showDetail(double price) {
    // The cast drops the fraction, so 18.9 is shown as 18.
    moveTo(kScreenCenter.x, fmt::format("{} ¥", static_cast<int>(price)));
}

void LimitedPackageBox::moveTo(float x, std::string_view action) {
    // The card may have been hidden by hide(), which leaves its position alone, so it slides on
    // from where it was.
    box_->setVisible(true);
    box_->stopAllActions();
    box_->runAction(act::moveTo(LimitedShowcase::kPageSeconds, {x, kBottomY}));
    actionLabel_->setText(action);
}
