#pragma once

#include <algorithm>

/// One fighter's hit points, as the referee counts them.
class FightPlayer {
public:
    explicit FightPlayer(float health = 0) : hp_(health), maxHp_(health) {}

    /// Takes the damage, and tells whether that was a knock-out.
    bool beaten(float damage) {
        hp_ -= damage;
        return hp_ <= 0;
    }
    void setHp(float hp) { hp_ = std::min(hp, maxHp_); }
    float getHp() const { return hp_; }

private:
    float hp_;
    float maxHp_;
};
