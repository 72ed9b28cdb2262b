#pragma once

#include "battle/fighter/Character.h"

/// The player's fighter, on the left. A hit on it shakes the whole screen.
class MyCharacter : public Character {
public:
    MyCharacter(FighterListener* scene, const UserInfo& record) : Character(scene, record, true) {}

    engine::Action CreateHitMotionAction(bool special) const override;

    static void shakeScene(const engine::Node& skeleton, bool special);
};
