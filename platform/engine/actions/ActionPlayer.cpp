/*
 * Drives an action through Waiting, Playing and Done, and never back, so calls to play or stop
 * after the end do nothing.
 */
#include "engine/actions/ActionPlayer.h"

#include <algorithm>
#include <utility>

namespace engine {

void ActionPlayer::play(const Action& action, ActionRun& run, float progress) {
    if (state_ == State::Done || run.stopped) return;
    if (state_ == State::Waiting) {
        state_ = State::Playing;
        if (action) steps_ = action.begin(run);
    }
    if (steps_.update) steps_.update(progress);
    if (progress == 1) stop();
}

void ActionPlayer::stop() {
    // Done is set before finish is called, so a finish that leads back here does not run twice.
    if (std::exchange(state_, State::Done) == State::Playing && steps_.finish) steps_.finish();
}

float progressOf(double elapsed, float duration) {
    constexpr double kRoundingError = 1e-4;
    // A duration of 0 ends here at elapsed 0, before the division.
    if (elapsed >= duration - kRoundingError) return 1;
    return static_cast<float>(std::max(elapsed, 0.0) / duration);
}

}  // namespace engine
