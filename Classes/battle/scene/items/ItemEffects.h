#pragma once

#include "engine/scene/Node.h"

// How items look. Nothing here changes the fight.

// On a fighter's skeleton.
void playHealEffect(engine::Node& skeleton);
void playShieldEffect(engine::Node& skeleton, bool isLocal, float seconds);
void playMirrorEffect(engine::Node& skeleton, bool isLocal, float seconds);
/// Takes a shield's or a mirror's picture away.
void removeGuardEffect(engine::Node& skeleton);
void playSmokeEffect(engine::Node& skeleton, float seconds);
void playFreezeEffect(engine::Node& skeleton);
void playElectricEffect(engine::Node& skeleton, float seconds);

// Over the player's board.
void showItemWarning(engine::Node& scene, bool holdSecondBlink);
/// Replaces earlier clouds.
void showSmokeClouds(engine::Node& scene, float seconds);
void endMyItemSmoke(engine::Node& scene);
/// Replaces an earlier lock.
void showElectricLock(engine::Node& scene, float seconds);
void playItemPlayParticle(engine::Node& scene, engine::Vec2 fighterCentre);
