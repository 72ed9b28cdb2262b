/*
 * Answers a hit with the same 0.28-second sideways shake, special or not.
 */
#include "battle/fighter/EnemyCharacter.h"

#include "battle/fighter/HitFeedback.h"

engine::Action EnemyCharacter::CreateHitMotionAction(bool /*special*/) const {
    return sidewaysShake(20, 0.04F, 3);
}
