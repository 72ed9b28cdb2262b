#pragma once

#include "battle/scene/rules/LifeGauge.h"
#include "engine/ui/DigitLabel.h"

/// One fighter's health: the top layer in front, the next one behind it, and a paler trail where damage was just done.
class HealthBar {
public:
    HealthBar(engine::Node& panel, bool isLeft);

    /// To be called in every frame, since the trail moves a step each time.
    void setLifeBar(int health);
    /// All but empty, for the opponent who cannot be beaten.
    void showSliver();
    void showEmpty();
    /// Grows from nothing to what it shows now.
    void fillUp(float seconds);

private:
    LifeGauge gauge_;
    engine::Node& back_;
    engine::Node& trail_;
    engine::Node& front_;
    engine::Node& countIcon_;
    engine::DigitLabel& countLabel_;
};
