/*
 * Rebuilds the whole strip for each part printed instead of updating labels in place.
 * printPartsComment stops early by kind: null leaves the strip empty, a set entry gets only its
 * name, and the upgrade controls are kept for owned items. The touch switch is stored apart from
 * the menu, because the menu is made anew with each print.
 */
#include "lobby/equipment/PartComment.h"

#include <fmt/format.h>

#include "core/player/UserInfo.h"
#include "lobby/equipment/SetEntries.h"
#include "widgets/layout/Layout.h"
#include "widgets/reward/PartCard.h"

using namespace engine;

namespace {

/// Up to the price box.
constexpr float kLineWidth = 400;
constexpr Color kSpent{128, 128, 128};

std::string statsOf(const AvatarParts& part) {
    // Item number 0 gives an empty line instead of figures.
    if (part.getItemSeq() == 0) return "";
    return fmt::format("{} : {}, {} : {}", LocalizedString("TEXT_COMMON_ATTACK", "TEXT_COMMON_ATTACK"),
                       part.getPrintPower(), LocalizedString("TEXT_COMMON_HEALTH", "TEXT_COMMON_HEALTH"),
                       part.getPrintHealth());
}

std::string skillsOf(const AvatarParts& part) {
    std::vector<std::string> entries;
    for (const SkillInfo& skill : part.getPartsSkillInfo()) {
        entries.push_back(AvatarParts::parseSkillToSkillText(skill.type) + " " +
                          AvatarParts::parseGradeToGradeText(part.getGrade()));
    }
    // The comma comes only between entries, so a part without skills gives an empty text.
    return fmt::to_string(fmt::join(entries, ", "));
}

}  // namespace

void PartComment::printPartsComment(Ref<AvatarParts> part) {
    // The parameter is a copy, so reprint can pass part_ itself without losing it here.
    part_ = std::move(part);
    removeAllChildren();
    if (!part_) return;
    addLine(PartCard::fullName(*part_), 340, 38, kWhite);
    if (isSet(*part_)) return;
    addLine(statsOf(*part_), 280, 30, palette::kYellow);
    addLine(skillsOf(*part_), 240, 30, palette::kGreen);
    // The bare hands of the first fight are no item, and have no levels.
    if (part_->getIsGet() && part_->getItemSeq() != 0) addUpgradeControls();
}

void PartComment::addLine(std::string_view text, float top, float size, Color color) {
    addLabel(*this, text,
             {.at = {55, top}, .anchor = anchor::kTopLeft, .size = size, .color = color, .fitWidth = kLineWidth});
}

void PartComment::addUpgradeControls() {
    using StringUtils::DigitColor;
    const bool maxed = part_->getUpgrade() >= part_->getMaxLevelUp();
    // At the highest level the test stops at !maxed, and neither the count nor the price of a next
    // level is asked for.
    const bool ready = !maxed && part_->getCount() >= part_->getNextLevelUpCount();
    const int price = maxed ? 0 : part_->getNextLevelUpPrice();
    // Gold affects only the colour of the price. The button depends on the level and the number of
    // copies, so it stays enabled when the price is red.
    const bool affordable = UserInfo::getInstance().getUserGameInfo().gold >= price;

    Node& box = addSprite(*this, "ui_zombieset_scene/upgrade_price.png", {.at = {570, 330}, .anchor = anchor::kTop});
    addDigits(box, std::to_string(price),
              {.at = {box.width() - 10, box.height() / 2}, .anchor = anchor::kRight, .scale = 0.8F},
              StringUtils::DigitStyle::Normal, affordable ? DigitColor::White : DigitColor::Red);

    menu_ = &addMenu(*this);
    // The new menu takes over the stored switch; otherwise a reprint while touches are off would
    // turn the button on again.
    menu_->setEnabled(touchEnabled_);
    Node& button = addButton(
        *menu_, pressable(ready ? "ui_common/common_ui_btn_no" : "ui_common/common_ui_btn_disable"), onUpgrade_,
        {.at = {570, 230},
         .tag = part_->getInvenSeq(),
         .caption = maxed ? LocalizedString("TEXT_COMMON_MAX", "MAX") : LocalizedString("TEXT_ITEM_UPGRADE", "Upgrade"),
         .captionSize = 24,
         .enabled = ready});
    if (maxed) button.setColor(kSpent);
}

void PartComment::setTouchEnable(bool enabled) {
    touchEnabled_ = enabled;
    // There may be no menu, as for a part that isn't owned. The stored flag then waits for the
    // next one.
    if (menu_) menu_->setEnabled(enabled);
}
