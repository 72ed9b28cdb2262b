/*
 * Builds an action that puts a node at a fresh random offset from its starting place on each
 * update and returns it there at the finish.
 */
#include "widgets/effects/ShakeAction.h"

#include "core/random/Random.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

float fgRangeRand(float min, float max) {
    return min + Random::unit() * (max - min);
}

}  // namespace

Action ShakeAction::actionWithDuration(float duration, float strengthX, float strengthY) {
    const auto begin = [strengthX, strengthY](ActionRun& run) {
        Node& node = run.node;
        // Read when the run begins, not when the action is built. Every offset counts from here,
        // so the node cannot drift.
        const Vec2 home = node.position();
        const auto jitter = [&node, home, strengthX, strengthY](float) {
            node.setPosition(home + Vec2{fgRangeRand(-strengthX, strengthX), fgRangeRand(-strengthY, strengthY)});
        };
        return Action::Steps{.update = jitter, .finish = [&node, home] { node.setPosition(home); }};
    };
    return {.duration = duration, .begin = begin};
}

Action ShakeAction::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}
