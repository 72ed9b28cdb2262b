/*
 * Leads through an opening dialog, a guide to the weapon tab, a guide to a weapon and a closing
 * dialog. The dialog reports through OnChatEvent, the screen through eventTutorial, and stage_
 * holds what is awaited in between.
 */
#include "lobby/equipment/EquipmentTutorial.h"

using namespace engine;

namespace {

constexpr std::string_view kOpeningScript = "script_tutorial_zombie_setting_1";
constexpr std::string_view kClosingScript = "script_tutorial_zombie_setting_2";

}  // namespace

EquipmentTutorial::EquipmentTutorial(std::function<void()> onFinished) : onFinished_(std::move(onFinished)) {
    dialog_ = addChild(makeRef<ChatDialog>(kOpeningScript, this), 1);
}

void EquipmentTutorial::OnChatEvent(const std::string& scriptName, int /*lineIndex*/, bool isLast) {
    if (!isLast) return;
    dialog_->endScript();
    if (scriptName == kClosingScript) return onFinished_();
    stage_ = Stage::AwaitsWeaponTab;
    guideTo({540, 810, 104, 71}, {590, 768});
}

// Any stage but AwaitsWeaponTab leads to the closing script, so the caller has to look at stage()
// before reporting.
void EquipmentTutorial::eventTutorial() {
    removeChild(guide_.get());
    if (stage_ == Stage::AwaitsWeaponTab) {
        stage_ = Stage::AwaitsWeapon;
        // The third cell holds the spare weapon of the starter kit.
        guideTo({366, 706, 145, 145}, {438.5F, 633.5F});
    } else {
        stage_ = Stage::Talking;
        dialog_->startScript(kClosingScript, this);
    }
}

void EquipmentTutorial::guideTo(Rect hole, Vec2 point) {
    guide_ = &ChatDialog::setTouchGuide(hole, *this, {}, false, 0, true);
    ChatDialog::createTouchGuidePoint(*guide_, point);
}
