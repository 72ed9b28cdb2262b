/*
 * Builds the basic actions as recipes: a duration and a begin that reads the node's state when the
 * run starts. What it reads is captured in the update function, so each run has its own start
 * values. Movement goes through follow, which adds to what others do to the position; scale,
 * rotation, opacity and colour are set outright. Instant actions are tweens of length 0.
 */
#include "engine/actions/Actions.h"

#include <cmath>

#include "engine/base/Mix.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// An action whose `makeUpdate(node)` notes where the node starts and returns the function of the progress.
template <class MakeUpdate>
Action timed(float seconds, MakeUpdate makeUpdate) {
    return {seconds, [makeUpdate](ActionRun& run) { return Action::Steps{makeUpdate(run.node)}; }};
}

/// Moves `node` along `offsetAt(progress)`, on top of whatever else moves it meanwhile.
template <class Path>
auto follow(Node& node, Path offsetAt) {
    // origin is where the node would be without this path, and placed is where the path last put
    // it. A difference found at the next step came from others and shifts origin: with origin 100
    // and offset 50, the node is put at 125 half way; pushed to 135, it gets origin 110 and ends
    // at 160.
    return [&node, offsetAt, origin = node.position(), placed = node.position()](float t) mutable {
        origin += node.position() - placed;
        placed = origin + offsetAt(t);
        node.setPosition(placed);
    };
}

auto straight(Vec2 offset) {
    return [offset](float t) { return offset * t; };
}

auto scaling(Node& node, Vec2 to) {
    return [&node, to, from = Vec2{node.scaleX(), node.scaleY()}](float t) {
        node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
    };
}

auto turning(Node& node, float from, float by) {
    return [&node, from, by](float t) { node.setRotation(from + by * t); };
}

auto fading(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setOpacity(static_cast<int>(std::lround(mix(from, to, t)))); };
}

}  // namespace

Action delay(float seconds) {
    // begin is set, so this is not an empty action, but without an update it only takes up time.
    return {seconds, [](ActionRun&) { return Action::Steps{}; }};
}

Action tween(float seconds, std::function<void(Node&, float)> update) {
    return timed(seconds,
                 [update = std::move(update)](Node& node) { return [&node, update](float t) { update(node, t); }; });
}

Action callWithNode(std::function<void(Node&)> callback) {
    // With a length of 0, its first step in a sequence already has progress 1, so the callback
    // runs once.
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(node); });
}

Action call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action moveTo(float seconds, Vec2 position) {
    return timed(seconds, [=](Node& node) {
        return [&node, position, step = follow(node, straight(position - node.position()))](float t) mutable {
            // An undisturbed node lands exactly.
            constexpr float kRoundingError = 0.01F;
            step(t);
            // Adding the offset to the origin can miss the target by a rounding error. A larger
            // gap means that something else moved the node too, and that shift is kept.
            if (t == 1 && (node.position() - position).length() < kRoundingError) node.setPosition(position);
        };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return timed(seconds, [=](Node& node) { return follow(node, straight(offset)); });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return timed(seconds,
                 [=](Node& node) { return follow(node, [=](float t) { return bezier(control1, control2, end, t); }); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    // Relative to the scale at the start of the run: 1.5 with a factor of 2 ends at 3, and a
    // second run ends at 6.
    return timed(seconds, [=](Node& node) { return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor); });
}

Action rotateTo(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) {
        // fmod keeps the sign, so from lies between -360 and 360. One full turn is then enough to
        // correct a target from -180 to 180: from 350 to 10 gives -340, which becomes 20, and the
        // node ends at 370.
        const float from = std::fmod(node.rotation(), 360.0F);
        float by = degrees - from;
        if (by > 180) by -= 360;
        if (by < -180) by += 360;
        return turning(node, from, by);
    });
}

Action rotateBy(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) { return turning(node, node.rotation(), degrees); });
}

Action fadeIn(float seconds) {
    return timed(seconds, [](Node& node) { return fading(node, 0, 255); });
}

Action fadeOut(float seconds) {
    return timed(seconds, [](Node& node) { return fading(node, 255, 0); });
}

Action fadeTo(float seconds, int opacity) {
    return timed(seconds, [=](Node& node) { return fading(node, node.opacity(), opacity); });
}

Action tintTo(float seconds, Color color) {
    return timed(seconds, [to = color](Node& node) {
        return [&node, to, from = node.color()](float t) { node.setColor(mix(from, to, t)); };
    });
}

}  // namespace engine::act
