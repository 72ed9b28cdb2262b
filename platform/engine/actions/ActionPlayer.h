#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Takes one action from its begin to its finish, each exactly once.
class ActionPlayer {
public:
    /// Begins the action if need be, and finishes it when `progress` is 1.
    void play(const Action& action, ActionRun& run, float progress);
    /// Finishes an action that is under way.
    void stop();
    bool isDone() const { return state_ == State::Done; }

private:
    enum class State { Waiting, Playing, Done };

    Action::Steps steps_;
    State state_ = State::Waiting;
};

/// How far `elapsed` seconds are into `duration`, from 0 to 1. Frame times never add up exactly, so an action that is
/// within a rounding error of its end has ended.
float progressOf(double elapsed, float duration);

}  // namespace engine
