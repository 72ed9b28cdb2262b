#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Geometry.h"

/// The ready-made actions. Durations are seconds; angles are degrees, clockwise.
///
///     node.runAction(act::sequence({act::eased(ease::backOut, act::scaleTo(0.3, 1)), act::call([this] { done(); })}));
namespace engine::act {

Action sequence(std::vector<Action> actions);
/// All at once; as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(const Action& action, int times);
Action repeatForever(Action action);
Action eased(Easing easing, Action action);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);
/// Calls `update` in every step with the progress from 0 to 1.
Action tween(float seconds, std::function<void(Node&, float progress)> update);
Action show();
Action hide();
Action removeSelf();

/// Moves and curves are relative while they run, so several on one node add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Takes the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// From 0 to 255, and from 255 to 0, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Color color);

}  // namespace engine::act
