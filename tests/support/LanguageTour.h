#pragma once

#include <gmock/gmock.h>

#include <string>

#include "support/GameDriver.h"

/// A journey run once for each of the game's languages, which looks for anything missing on each screen that it shows.
/// With QUIBBLECREST_SHOTS set, each of those screens is also written out under its name and the language's.
class LanguageTour : public testing::TestWithParam<std::string> {
protected:
    /// `settleSeconds` after its button appears, a screen takes taps.
    explicit LanguageTour(double settleSeconds = 0) : settleSeconds_(settleSeconds) {}

    void press(const Find& button) {
        game.waitFor(button);
        game.stepSeconds(settleSeconds_);
        game.tap(button);
        game.stepSeconds(1);
    }

    void look(const std::string& screen) {
        game.stepSeconds(1);
        game.snapshot(screen + "_" + GetParam());
        EXPECT_THAT(game.log().missing, testing::IsEmpty()) << screen;
    }

    GameDriver game{{.game = {.language = GetParam()}}};

private:
    double settleSeconds_;
};

inline const auto kEveryLanguage = testing::Values("en", "ko", "zh", "ja");

/// Names each instance of a test after its language.
struct LanguageName {
    std::string operator()(const testing::TestParamInfo<std::string>& info) const { return info.param; }
};
