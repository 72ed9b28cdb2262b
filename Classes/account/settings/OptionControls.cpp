/*
 * Builds the controls shared by OptionScene and SettingViewLayer. Each builder returns its sprite,
 * which the caller keeps, tests with isHit when a finger comes down and redraws with showSwitch.
 * Whether a switch is on is not remembered here, so the caller holds that flag and changes it
 * along with the picture.
 */
#include "account/settings/OptionControls.h"

#include <fmt/core.h>

#include "core/resources/ResourcesManager.h"
#include "core/sound/SoundManager.h"
#include "widgets/dialog/CommonDialog.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace OptionControls {
namespace {

constexpr std::string_view kFolder = "ui_option_scene";
constexpr int kFirstRowTop = 1000;
constexpr int kRowPitch = 112;

std::string switchPicture(bool on) {
    return ResourcesManager::setSprite(on ? "option_switch_on.png" : "option_switch_off.png", kFolder);
}

std::string_view iconName(Tag tag) {
    switch (tag) {
        case kSoundTag: return "sound";
        case kVibrationTag: return "vibration";
        default: return "notifications";
    }
}

}  // namespace

void addDialog(Node& parent, int height) {
    const std::string title = LocalizedString("TEXT_OPTION", "Option");
    parent.addChild(CommonDialog::create(616, height, 165, CommonDialogTitleStyle::Normal, title, true), 1);
}

Sprite& addCloseSprite(Node& parent) {
    return addSprite(parent, "ui_common/common_ui_close_n.png", {.at = {365, 100}, .z = 1, .tag = kCloseTag});
}

Sprite& addSwitchRow(Node& parent, int row, Tag tag, bool on) {
    // Row 0 has its top at 1000 and row 1 at 888.
    const int top = kFirstRowTop - row * kRowPitch;
    addSprite(parent, fmt::format("{}/option_icon_{}.png", kFolder, iconName(tag)),
              {.at = {170, top}, .anchor = anchor::kTopLeft, .z = 2});
    return addSprite(parent, switchPicture(on), {.at = {324, top}, .anchor = anchor::kTopLeft, .z = 2, .tag = tag});
}

void showSwitch(Sprite& toggle, bool on) {
    setPicture(toggle, switchPicture(on));
}

bool isHit(const Node& control, const Touch& touch) {
    // Compared in world coordinates, so it also works for a control on a panel that has moved.
    return control.worldBox().contains(touch.location);
}

void jellyBtn(Node& control, std::function<void()> done) {
    // `done` comes only after the bounce, so a caller that must act once has to block further
    // presses itself.
    control.runAction(act::sequence({motion::jelly(), act::call(std::move(done))}));
}

// Both screens read only isBgmOn for their switch, so music and effects must change together.
void switchSound(bool on) {
    SoundManager& sounds = SoundManager::getInstance();
    if (on) {
        sounds.onBgm();
        sounds.onEffect();
    } else {
        sounds.offBgm();
        sounds.offEffect();
    }
}

}  // namespace OptionControls
