/*
 * Builds the frame, labels and boxes once in the constructor and refills them on demand.
 * setAvatarStatus rewrites the four figures and rebuilds the skill icons, while setFinishCommend
 * rebuilds the two rows of finish buttons. Neither calls the other, so a changed outfit needs
 * both. Of the figures, only the two changes reflect parts being tried on; the totals and the
 * skills are those of the worn avatar.
 */
#include "lobby/equipment/AvatarStatusPanel.h"

#include <fmt/core.h>

#include "lobby/equipment/FittingRoom.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

constexpr std::string_view kFolder = "ui_zombieset_scene";
constexpr Size kPanelSize{370, 380};
constexpr float kBoxLeft = 39;
constexpr std::size_t kSkillSlots = 4;
constexpr int kFinishButtons = 4;
constexpr int kPrintFactor = 10;
constexpr Color kUnlit{100, 100, 100};

std::string picture(std::string_view name) {
    return fmt::format("{}/{}.png", kFolder, name);
}

// Turns a distance from the panel's top into a y from its bottom: 60 gives 380 - 60 = 320.
NodeOptions boxPlace(float belowTop) {
    return {.at = {kBoxLeft, kPanelSize.height - belowTop}, .anchor = anchor::kTopLeft};
}

std::string changeText(int tried, float worn) {
    // The worn total loses its fraction before the subtraction, as `tried` is a whole number
    // already. 57 tried against 52.8 worn gives (57 - 52) * 10, shown as (+50).
    const int change = (tried - static_cast<int>(worn)) * kPrintFactor;
    // A loss brings its own minus sign, so only a gain needs a sign added. No change reads (0).
    return fmt::format("({}{})", change > 0 ? "+" : "", change);
}

void pulse(Label& label, std::string_view text) {
    label.setText(text);
    // Stops a pulse left from an earlier call, so that two scalings don't run on one label. The
    // new one ends at scale 1 wherever the old one stopped.
    label.stopAllActions();
    label.runAction(act::sequence({act::scaleTo(0.25F, 1.5F), act::scaleTo(0.15F, 1)}));
}

/// Only the buttons that the player has mastered on `teacher` are given away.
void addFinishRow(Node& rows, float y, const FinishCommand* command, const AvatarParts* teacher, Color tint) {
    // Taking the smaller count keeps the index below within the command's buttons, and a missing
    // command or teacher gives 0. With 2 successes and 4 buttons, the first two are shown and the
    // other two places get the "none" picture.
    const int known = command != nullptr && teacher != nullptr
                          ? std::min(teacher->getFinishSuccessCount(), static_cast<int>(command->buttons.size()))
                          : 0;
    for (int i = 0; i < kFinishButtons; ++i) {
        const std::string button = i < known ? std::to_string(command->buttons[static_cast<std::size_t>(i)]) : "none";
        addSprite(rows, picture("fatality_icon_" + button),
                  {.at = {119 + 50 * i, y}, .anchor = anchor::kLeft, .color = tint});
    }
}

}  // namespace

AvatarStatusPanel::AvatarStatusPanel() {
    setContentSize(kPanelSize);
    PopupFrame::add(*this, kPanelSize, {}, anchor::kBottomLeft, 0);

    Node& power = addLocalizedSprite(*this, "avatar_power_bg.png", kFolder, boxPlace(60));
    const auto figure = [&](Vec2 at, Color color) {
        return &addLabel(power, "", {.at = at, .anchor = anchor::kRight, .size = 28, .color = color});
    };
    attack_ = figure({260, 60}, palette::kGreen);
    health_ = figure({260, 25}, palette::kGreen);
    attackChange_ = figure({180, 60}, palette::kYellow);
    healthChange_ = figure({180, 25}, palette::kYellow);

    skillBox_ = &addSprite(*this, picture("avatar_skill_bg"), boxPlace(142));
    const Node& finishBox = addSprite(*this, picture("avatar_fatality_bg"), boxPlace(224));
    finishRows_ = &addGroup(*this, {.at = {0, finishBox.position().y}});
}

void AvatarStatusPanel::setAvatarStatus(const FittingRoom& room) {
    const Avatar& worn = room.worn();
    const bool trying = room.isTempPartsEquip();
    pulse(*attack_, worn.getPrintPower());
    pulse(*health_, worn.getPrintHealth());
    // With nothing tried on, the change labels are emptied instead of reading (0).
    pulse(*attackChange_, trying ? changeText(room.getCurrentAttack(), worn.getTotalAttack()) : "");
    pulse(*healthChange_, trying ? changeText(room.getCurrentHealth(), worn.getTotalHealth()) : "");
    setSkillInfoSprite(worn);
}

void AvatarStatusPanel::setSkillInfoSprite(const Avatar& avatar) {
    skillBox_->removeAllChildren();
    const std::vector<SkillInfo> skills = avatar.getTotalSkill();
    // Skills past the fourth are not shown. One of type None is skipped but keeps its place, so
    // the skill at index 2 stands at x = 13 + 68 * 2 = 149 even if the one before it is missing.
    for (std::size_t slot = 0; slot < std::min(skills.size(), kSkillSlots); ++slot) {
        const SkillInfo& skill = skills[slot];
        if (skill.type == SkillType::None) continue;
        Node& icon = addSprite(*skillBox_, AvatarParts::getSkillIconPath(skill.type),
                               {.at = {13 + 68 * slot, skillBox_->height() - 5}, .anchor = anchor::kTopLeft});
        addSprite(icon, AvatarParts::getSkillRank(skill.grade),
                  {.at = {0, icon.height()}, .anchor = anchor::kTopLeft, .tag = 0});
        addSprite(icon, AvatarParts::getSkillArrowIconPath(skill.type),
                  {.at = {42, icon.height() - 34}, .anchor = anchor::kTopLeft, .tag = 1});
    }
}

void AvatarStatusPanel::setFinishCommend(const Avatar& avatar) {
    finishRows_->removeAllChildren();
    const AvatarParts* weapon = avatar.getWeapon();
    addSprite(*finishRows_, picture("avatar_fatality_icon_weapon_on"), {.at = {65, -5}, .anchor = anchor::kTopLeft});
    addFinishRow(*finishRows_, -23, weapon != nullptr ? weapon->getFinishCommand() : nullptr, weapon, kWhite);

    const bool set = avatar.getIsSet();
    addSprite(*finishRows_, picture(set ? "avatar_fatality_icon_set_on" : "avatar_fatality_icon_set_off"),
              {.at = {65, -48}, .anchor = anchor::kTopLeft});
    // The success count of the head decides how many buttons of the set's move are shown. Without
    // a set the row is still drawn, but in grey.
    addFinishRow(*finishRows_, -67, avatar.getSetFinishCommand(), avatar.getHead(), set ? kWhite : kUnlit);
}
