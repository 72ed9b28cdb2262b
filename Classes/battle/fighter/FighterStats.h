#pragma once

class Avatar;

/// A fighter's numbers: the base values with what its equipment adds.
struct FighterStats {
    float maxHealthPoint = 0;
    float power = 0;
    float defence = 0;

    // The sums of the equipment's skills.
    float comboDamage = 0;
    float specialDamage = 0;
    float potionRecoveryUp = 0;
    float somkeUp = 0;
    float elrectricUp = 0;
    float freezeUp = 0;
    float mirrorUp = 0;
    float shieldUp = 0;
    float somkeDown = 0;
    float elrectricDown = 0;
    float freezeDown = 0;
    float electricActionRate = 0;
    float smogActionRate = 0;
    float freezeActionRate = 0;

    static FighterStats of(const Avatar& avatar, float baseDefence);
};
