/*
 * Writes the tens and ones of the countdown into separate labels, and starts a red, pulsing alarm
 * once when few seconds are left.
 */
#include "battle/scene/panels/BattleClock.h"

#include "battle/scene/panels/BattlePictures.h"
#include "widgets/layout/Motions.h"

using namespace engine;

namespace {

constexpr int kAlarmSeconds = 10;
constexpr int kPulseTag = 1234;

DigitLabel& addDigit(Node& panel, float offset) {
    return addDigitLabel(panel, "9", "ui_game_scene/gametime_number.png", {44, 52},
                         {.at = {kScreenCenter.x + offset, -9}, .z = 3});
}

void raiseAlarm(Node& digit, float x) {
    digit.setColor({200, 0, 0});
    digit.setPositionX(x);
    digit.runAction(motion::pulse(0.25F, 1.8F, 1.3F), kPulseTag);
}

}  // namespace

BattleClock::BattleClock(Node& panel) : tens_(addDigit(panel, -17)), ones_(addDigit(panel, 17)) {}

void BattleClock::show(int secondsLeft) {
    setDigits(secondsLeft);
    if (secondsLeft <= kAlarmSeconds && !red_) changeUpdateTimeRed();
}

void BattleClock::stopPulsing() {
    tens_.stopActionsByTag(kPulseTag);
    ones_.stopActionsByTag(kPulseTag);
}

// Works for 0 to 99: 7 reads as "0" and "7", but 100 would put "10" into the tens label.
void BattleClock::setDigits(int secondsLeft) {
    tens_.setText(std::to_string(secondsLeft / 10));
    ones_.setText(std::to_string(secondsLeft % 10));
}

// The flag stays set, so later calls of show cannot restart the pulse. The digits move from 34
// apart to 60 apart.
void BattleClock::changeUpdateTimeRed() {
    red_ = true;
    raiseAlarm(tens_, 330);
    raiseAlarm(ones_, 390);
}
