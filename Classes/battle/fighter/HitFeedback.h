#pragma once

#include <string_view>

#include "engine/actions/Action.h"

// How a hit looks and sounds.

inline constexpr int kHitEffectCount = 4;

/// One of the weapon's sounds, at random.
void playWeaponSound(std::string_view weapon);
void playHitSplash(engine::Node& skeleton, int type);
/// The badge and the rising number, beside the skeleton on its parent.
void showDamage(const engine::Node& skeleton, bool isLeft, int damage, bool critical);
/// Half a swing out, `swings` whole ones there and back, and half a swing home.
engine::Action sidewaysShake(float amplitude, float swingSeconds, int swings);
