#pragma once

#include "engine/ui/DigitLabel.h"

/// The two digits that count the fight down.
class BattleClock {
public:
    static constexpr int kSeconds = 99;

    explicit BattleClock(engine::Node& panel);

    /// Turns red, and pulses, for the last ten seconds.
    void show(int secondsLeft);
    /// Reads 00 without raising the alarm.
    void showZero() { setDigits(0); }
    void stopPulsing();

private:
    void setDigits(int secondsLeft);
    void changeUpdateTimeRed();

    engine::DigitLabel& tens_;
    engine::DigitLabel& ones_;
    bool red_ = false;
};
