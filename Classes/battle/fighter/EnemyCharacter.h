#pragma once

#include "battle/fighter/Character.h"

/// The opponent, on the right and mirrored. A hit shakes only its skeleton.
class EnemyCharacter : public Character {
public:
    EnemyCharacter(FighterListener* scene, const UserInfo& record) : Character(scene, record, false) {}

    engine::Action CreateHitMotionAction(bool special) const override;
};
