#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/ActionPlayer.h"

namespace engine {

/// One node's actions and timers. Cancelling only marks an entry; sweep drops it once nothing can be running it.
class Timeline {
public:
    explicit Timeline(Node& node) : node_(node) {}

    void run(Action action, int tag);
    void stopActions(const std::function<bool(int tag)>& matches);
    int countActions() const;

    void schedule(std::string_view name, float interval, bool repeats, std::function<void()> callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const { return findTimer(name) != nullptr; }

    /// Fixes what takes part in the coming frame: what is added during a frame waits for the next.
    void beginFrame();
    void stepActions(float seconds);
    void stepTimers(float seconds);
    void sweep();
    /// Off stage, nothing is stepped.
    bool isHeld() const;
    bool isIdle() const { return actions_.empty() && timers_.empty() && !updates; }

    bool updates = false;
    /// Whether the Scheduler has this node on its list.
    bool enlisted = false;

private:
    struct Running {
        Action action;
        ActionRun run;
        int tag;
        ActionPlayer player;
        double elapsed = 0;
        bool isLive() const { return !run.stopped && (action.forever || !player.isDone()); }
    };
    struct Timer {
        std::string name;
        std::function<void()> callback;
        float interval;
        bool repeats;
        double elapsed = 0;
        bool cancelled = false;
    };

    static void step(Running& running, float seconds);
    Timer* findTimer(std::string_view name) const;

    Node& node_;
    std::vector<std::unique_ptr<Running>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::size_t actionsInFrame_ = 0;
    std::size_t timersInFrame_ = 0;
};

}  // namespace engine
