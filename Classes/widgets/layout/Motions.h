#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// The movements that popups and windows share.
namespace motion {

/// Where a panel waits before it slides in: one screen above its place.
inline constexpr engine::Vec2 kAboveScreen{0, engine::kScreenSize.height};

/// To (0, 0) in half a second, with a slight overshoot.
engine::Action slideHome();
/// Slides `panel` home with the drop sound, then calls `done`.
void dropIn(engine::Node& panel, std::function<void()> done = {});

/// Makes a node transparent and of no size, ready for popIn.
void prepareForPopIn(engine::Node& node);
/// Fades in while swelling past the full size and back: how close buttons appear.
engine::Action popIn();
/// Both at once, for a button that does not wait for its window to arrive.
void popInNow(engine::Node& node);

/// Squashes and springs back: how a picture that serves as a button answers a touch.
engine::Action jelly();

/// Shrinks `popup` and lets it spring to its full size: how an obtained part appears.
void springIn(engine::Node& popup);

/// A full turn every `seconds`, for ever; by default the pace of the light behind a reward.
engine::Action spin(float seconds = 5.5F);
/// Between two scales for ever, `halfPeriod` seconds each way.
engine::Action pulse(float halfPeriod, float firstScale, float secondScale);

}  // namespace motion
