/*
 * Lays out the clock and both health bars, and gives each bar a first reading at once, so that its
 * trail starts level with its fill.
 */
#include "battle/scene/panels/HealthPanel.h"

#include "widgets/layout/Pictures.h"

HealthPanel::HealthPanel(int myHealth, int enemyHealth) : clock_(*this), myBar_(*this, true), enemyBar_(*this, false) {
    setPosition({0, 810});
    addSprite(*this, "ui_game_scene/healthpoint_panel.png", {.at = {engine::kScreenCenter.x, 0}});
    myBar_.setLifeBar(myHealth);
    enemyBar_.setLifeBar(enemyHealth);
}

void HealthPanel::fillDuringCountdown() {
    constexpr float kCountdownSeconds = 3;
    myBar_.fillUp(kCountdownSeconds);
    enemyBar_.fillUp(kCountdownSeconds);
}
