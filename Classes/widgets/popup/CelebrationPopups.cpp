// The forms of CustomPopup that congratulate: on an upgrade, and on a completed set.

#include <fmt/core.h>

#include "core/equipment/AvatarParts.h"
#include "widgets/dialog/DialogParts.h"
#include "widgets/effects/Fireworks.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/popup/OutfitFigure.h"
#include "widgets/popup/PopupFrame.h"
#include "widgets/reward/PartCard.h"

using namespace engine;

namespace {

// Puts the plus sign before the value and ten times the gain in the brackets: "Health", "120" and
// a gain of 3 give "Health +120(30▲)". With a gain of 0 the plus goes but the brackets stay:
// "Health 120(0▲)".
std::string gainText(const std::string& name, const std::string& value, int gain) {
    return fmt::format("{} {}{}({}▲)", name, gain > 0 ? "+" : "", value, gain * 10);
}

// The icon and the rank are children of the box, so their places are in its own unscaled points
// and they grow with it by 1.5.
void addPartBox(Node& frame, const AvatarParts& part) {
    Sprite& box = addSprite(frame, "ui_zombieset_scene/inventory/char_bg.png",
                            {.at = {75, 364}, .anchor = anchor::kTopLeft, .scale = 1.5F});
    addSprite(box, part.getFileNameIcon(), {.at = box.contentSize().center()});
    addSprite(box, AvatarParts::getRankImagePath(part.getGrade()),
              {.at = {73, box.height() - 8}, .anchor = anchor::kTopLeft});
}

void addParagraph(Node& frame, const std::string& text, Vec2 topLeft, Color color, float width) {
    addLabel(frame, text,
             {.at = topLeft,
              .anchor = anchor::kTopLeft,
              .color = color,
              .box = {width, 0},
              .align = HAlign::Left,
              .verticalAlign = VAlign::Top});
}

// The power and health strings come from the part as it is now, so the caller passes a part that
// already has its new values if those are to be shown; the gains affect just the sign and the
// brackets.
void addGains(Node& frame, const AvatarParts& part, int attackGain, int healthGain) {
    addLabel(frame, gainText(LocalizedString("TEXT_COMMON_ATTACK", "Attack Power"), part.getPrintPower(), attackGain),
             {.at = {300, 360}, .anchor = anchor::kTopLeft, .color = palette::kRed, .fitWidth = 360});
    addLabel(frame, gainText(LocalizedString("TEXT_COMMON_HEALTH", "Health"), part.getPrintHealth(), healthGain),
             {.at = {300, 320}, .anchor = anchor::kTopLeft, .color = palette::kGreen, .fitWidth = 360});
    // A part without a skill ends here with its two lines of figures, which also keeps front()
    // from being called on an empty list. Of several skills, the first alone is shown.
    if (part.getPartsSkillInfo().empty()) return;

    const SkillInfo& skill = part.getPartsSkillInfo().front();
    addParagraph(frame,
                 AvatarParts::parseSkillToSkillText(skill.type) + " " + AvatarParts::parseGradeToGradeText(skill.grade),
                 {300, 280}, {255, 0, 255}, 255);
}

}  // namespace

// Banner, frame and close button share one container, which starts above the screen and slides
// home as a whole. The backdrop is added by present() to the popup itself, so it does not travel
// with them.
void CustomPopup::upgradePopupShow(const AvatarParts& part, int attackGain, int healthGain) {
    Node& container = addGroup(*this, {.at = motion::kAboveScreen});
    addLocalizedSprite(container, "upgrade_success.png", "ui_zombieset_scene", {.at = {360, 980}});
    Node& frame = PopupFrame::add(container, {700, 480}, {360, 450}, anchor::kBottom, 1);
    addPartBox(frame, part);
    addParagraph(frame, PartCard::fullName(part), {75, 170}, kWhite, 420);
    addGains(frame, part, attackGain, healthGain);
    PopupFrame::addClose(container, {360, 400}, [this] { onClickBack(); });
    container.runAction(motion::slideHome());
    present();
}

// Unlike the upgrade form, this one appears in place: its container has no offset and no action.
// The frame has z 3 and the title plate z 4, so that the plate lies over the frame's top edge.
void CustomPopup::avatarPopupShow(std::string_view text, std::string_view setName, std::string_view weaponName) {
    Node& container = addGroup(*this);
    Node& frame = PopupFrame::add(container, {650, 760}, {360, 1025}, anchor::kTop, 3);
    Sprite& plate = addSprite(container, DialogParts::kRedTitle, {.at = {360, 1045}, .anchor = anchor::kTop, .z = 4});
    addLabel(plate, "set complete", {.at = {plate.width() / 2, plate.height() - 40}, .size = 40});

    // The two effect pictures share one centre, 325 being half of the frame's width of 650. The
    // lower one turns while the upper one stands still, and the figure at z 4 stands before both.
    addSprite(frame, "ui_zombieshop_scene/set_fx_00.png", {.at = {325, 470}, .z = 2}).runAction(motion::spin(20));
    addSprite(frame, "ui_zombieshop_scene/set_fx_01.png", {.at = {325, 470}, .z = 3});
    addOutfitFigure(frame, setName, weaponName, {.at = {310, 310}, .z = 4, .scale = 0.8F});
    addLabel(frame, text, {.at = {325, 260}, .z = 1, .size = 40, .fitWidth = 550});
    addLabel(frame, LocalizedString("TEXT_SET_COMPLETE", "Set Complete"),
             {.at = {325, 160}, .z = 1, .color = {166, 166, 166}, .box = {550, 0}, .align = HAlign::Left});
    PopupFrame::addClose(container, {360, 200}, [this] { onClickBack(); });
    present();
    launchFireworks(*this, {160, 1070}, {600, 1040});
}
