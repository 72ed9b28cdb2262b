#pragma once

#include <functional>
#include <string_view>

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

/// What the settings popup and the option screen are both made of. Their controls are sprites that answer a finger as
/// it comes down.
namespace OptionControls {

enum Tag { kSoundTag = 1, kVibrationTag = 3, kPushTag = 4, kCouponTag = 5, kCloseTag = 15 };

inline constexpr std::string_view kButton = "ui_option_scene/option_button_n.png";

/// The frame titled "Option".
void addDialog(engine::Node& parent, int height);
engine::Sprite& addCloseSprite(engine::Node& parent);
/// An icon with a switch beside it, in the row counted from 0 at the top. Returns the switch.
engine::Sprite& addSwitchRow(engine::Node& parent, int row, Tag tag, bool on);
void showSwitch(engine::Sprite& toggle, bool on);

/// Visible or not.
bool isHit(const engine::Node& control, const engine::Touch& touch);
/// Squashes the control, lets it spring back, then calls `done`.
void jellyBtn(engine::Node& control, std::function<void()> done);
/// Music and effects together.
void switchSound(bool on);

}  // namespace OptionControls
