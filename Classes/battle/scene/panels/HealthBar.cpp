/*
 * Draws one fighter's health as three strips of the same picture, stacked by z. Each call of
 * setLifeBar asks the gauge for a reading and turns its fractions into strip widths and its
 * colours into tints. The back strip keeps its full width, because it stands for an untouched
 * layer.
 */
#include "battle/scene/panels/HealthBar.h"

#include "battle/scene/panels/BattlePictures.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr Size kBarSize{272, 24};
constexpr float kBarY = -13;
constexpr int kTrailOpacity = 158;
constexpr int kCountOpacity = 128;
constexpr int kGrooveZ = 1;
constexpr int kBackZ = 2;
constexpr int kTrailZ = 3;
constexpr int kFrontZ = 5;

constexpr float leftEdge(bool isLeft) {
    return isLeft ? 32 : 416;
}

/// Each bar shrinks towards its own side of the screen.
Node& addStrip(Node& panel, bool isLeft, int z, int opacity = 255) {
    // The anchor is the bar's outer edge: x is 32 for the left bar and 416 + 272 = 688 for the
    // right one, so a change of width moves only the inner end.
    return addNineSlice(panel, "ui_game_scene/healthpoint_mono.png", {5, 0, 3, 24}, kBarSize,
                        {.at = {leftEdge(isLeft) + (isLeft ? 0 : kBarSize.width), kBarY},
                         .anchor = isLeft ? anchor::kLeft : anchor::kRight,
                         .z = z,
                         .opacity = opacity});
}

void setWidth(Node& strip, float width) {
    strip.setContentSize({width, kBarSize.height});
}

}  // namespace

HealthBar::HealthBar(Node& panel, bool isLeft)
    : gauge_(isLeft),
      back_(addStrip(panel, isLeft, kBackZ)),
      trail_(addStrip(panel, isLeft, kTrailZ, kTrailOpacity)),
      front_(addStrip(panel, isLeft, kFrontZ)),
      countIcon_(
          addSprite(panel, "ui_moneyshop_scene/shop_multi.png",
                    {.at = {leftEdge(isLeft) + 136, kBarY}, .z = kFrontZ, .scale = 0.9F, .opacity = kCountOpacity})),
      countLabel_(addDigitLabel(panel, "1", "ui_moneyshop_scene/normal_num/shop_normal_num.png", {24, 40},
                                {.at = {leftEdge(isLeft) + 156, -11}, .z = kFrontZ, .opacity = kCountOpacity})) {
    addSprite(panel, "ui_game_scene/healthpoint_bg.png",
              {.at = {leftEdge(isLeft), kBarY}, .anchor = anchor::kLeft, .z = kGrooveZ});
}

void HealthBar::setLifeBar(int health) {
    const LifeGauge::Reading reading = gauge_.advance(health);
    // On the last layer nothing lies beneath, so the back strip and the count are hidden.
    const bool layered = reading.layers > 1;
    back_.setVisible(layered);
    countIcon_.setVisible(layered);
    countLabel_.setVisible(layered);
    countLabel_.setText(std::to_string(reading.layers));
    back_.setColor(reading.back);
    front_.setColor(reading.front);
    // The trail has the front's colour but is translucent, and only the part that sticks out past
    // the front is seen.
    trail_.setColor(reading.front);
    setWidth(front_, reading.fill * kBarSize.width);
    setWidth(trail_, reading.trail * kBarSize.width);
}

// Lasts only until the next setLifeBar, which sets both widths again.
void HealthBar::showSliver() {
    setWidth(front_, 1);
    setWidth(trail_, 1);
}

// Animates the scale and not the width, so setLifeBar can go on setting widths meanwhile.
void HealthBar::fillUp(float seconds) {
    for (Node* strip : {&back_, &trail_, &front_}) {
        strip->setScale(0, 1);
        strip->runAction(act::scaleTo(seconds, 1));
    }
}

// setLifeBar does not make these two visible again.
void HealthBar::showEmpty() {
    front_.setVisible(false);
    trail_.setVisible(false);
}
