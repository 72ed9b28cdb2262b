#include "battle/fighter/MyCharacter.h"

#include "battle/fighter/HitFeedback.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

Action MyCharacter::CreateHitMotionAction(bool special) const {
    return act::callWithNode([special](Node& skeleton) { shakeScene(skeleton, special); });
}

void MyCharacter::shakeScene(const Node& skeleton, bool special) {
    // The skeleton stands on the background layer, and that on the battle's main layer.
    Node* scene = skeleton.parent() != nullptr ? skeleton.parent()->parent() : nullptr;
    if (scene != nullptr) scene->runAction(special ? sidewaysShake(20, 0.03F, 3) : sidewaysShake(12, 0.02F, 2));
}
