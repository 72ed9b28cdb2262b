/*
 * Composes the shared movements from engine actions. Some functions only return an action for the
 * caller to run, while others set a node's starting state, run the movement or do both.
 */
#include "widgets/layout/Motions.h"

#include "engine/actions/Actions.h"
#include "widgets/layout/UiSound.h"

using namespace engine;

namespace motion {

Action slideHome() {
    return act::eased(ease::backOut, act::moveTo(0.5F, {0, 0}));
}

void dropIn(Node& panel, std::function<void()> done) {
    sound::play(sound::kPopupDrop);
    // The callback is a step of the panel's own action, so it runs only if the slide is allowed to
    // finish. An empty one is left out of the sequence.
    panel.runAction(done ? act::sequence({slideHome(), act::call(std::move(done))}) : slideHome());
}

void prepareForPopIn(Node& node) {
    node.setScale(0);
    node.setOpacity(0);
}

Action popIn() {
    // Takes 0.3 seconds in all, with the fade over in the first 0.1. It ends at scale 1, whatever
    // scale the node had before.
    return act::spawn({act::fadeIn(0.1F), act::sequence({act::scaleTo(0.15F, 1.3F), act::scaleTo(0.15F, 1)})});
}

void popInNow(Node& node) {
    prepareForPopIn(node);
    node.runAction(popIn());
}

Action jelly() {
    return act::sequence({act::scaleTo(0.1F, 1.1F, 0.8F), act::eased(ease::elasticOut(), act::scaleTo(0.3F, 1))});
}

void springIn(Node& popup) {
    popup.setScale(0.3F);
    popup.setOpacity(0);
    popup.runAction(act::spawn({act::fadeIn(0.01F), act::eased(ease::elasticOut(), act::scaleTo(0.8F, 1))}));
}

Action spin(float seconds) {
    return act::repeatForever(act::rotateBy(seconds, 360));
}

Action pulse(float halfPeriod, float firstScale, float secondScale) {
    return act::repeatForever(
        act::sequence({act::scaleTo(halfPeriod, firstScale), act::scaleTo(halfPeriod, secondScale)}));
}

}  // namespace motion
