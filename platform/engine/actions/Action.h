#pragma once

#include <functional>

namespace engine {

class Node;

/// What a running action can see of itself.
struct ActionRun {
    Node& node;
    /// Set when the action is stopped, which one of its own calls may do.
    bool stopped = false;
};

/// Something that happens to a node over time. It is a recipe: copy it, keep it, run it on any number of nodes.
/// The ready-made ones are in Actions.h.
struct Action {
    /// One run of an action.
    struct Steps {
        /// Takes the progress from 0 to 1 (an easing may overshoot); the last call passes exactly 1.
        std::function<void(float progress)> update;
        /// Optional; called when the run ends, also when it is stopped early.
        std::function<void()> finish;
    };

    float duration = 0;
    /// Called in the run's first step, to note where the node starts from. An empty Action does nothing.
    std::function<Steps(ActionRun& run)> begin;
    /// Starts over whenever it ends. Only for an action that is run directly, not inside another.
    bool forever = false;

    explicit operator bool() const { return static_cast<bool>(begin); }
};

}  // namespace engine
