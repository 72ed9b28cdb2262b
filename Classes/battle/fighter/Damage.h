#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ItemInfo.h"
#include "battle/fighter/FighterStats.h"

/// One hit of a weapon's special attack.
struct WeaponHit {
    /// Of the animation, at 30 frames a second.
    int frame;
    /// Of the whole attack's damage.
    float share;
};

struct SpecialAttackInfo {
    /// Milliseconds from the start of the animation.
    int time = 0;
    int damage = 0;

    bool operator==(const SpecialAttackInfo&) const = default;
};

/// Empty for an unknown weapon.
std::span<const WeaponHit> specialHitsOf(std::string_view weapon);

/// What each of `count` attacks in a row is worth, against a single one.
float attackScale(float count);

/// Never negative: a weak attack does nothing, it does not heal.
float normalDamage(const FighterStats& attacker, const FighterStats& victim, int combo, float scale);
SpecialAttackInfo specialHit(const FighterStats& attacker, const FighterStats& victim, WeaponHit hit, int combo,
                             float scale);

/// ":<milliseconds since the previous hit>#<damage>" for each hit, as the referee reads it.
std::string formatSpecialAttackTiming(std::span<const SpecialAttackInfo> hits);

/// The value of an ItemInfo when `user` uses that item against `opponent`; 0 for an unknown type or level.
float itemStrength(ItemKind type, int level, const FighterStats& user, const FighterStats& opponent);
