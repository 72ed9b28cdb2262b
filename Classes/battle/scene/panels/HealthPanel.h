#pragma once

#include "battle/scene/panels/BattleClock.h"
#include "battle/scene/panels/HealthBar.h"

/// The strip between the fighters and the board: a health bar on each side of the clock.
class HealthPanel : public engine::Node {
public:
    HealthPanel(int myHealth, int enemyHealth);

    BattleClock& clock() { return clock_; }
    HealthBar& bar(bool isLocal) { return isLocal ? myBar_ : enemyBar_; }
    /// Both bars fill while the countdown runs. No battle asks for it: they stand full from the start.
    void fillDuringCountdown();

private:
    BattleClock clock_;
    HealthBar myBar_;
    HealthBar enemyBar_;
};
