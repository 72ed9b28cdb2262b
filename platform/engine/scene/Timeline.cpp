/*
 * Runs one node's actions and timers frame by frame. Scheduler calls beginFrame, the two step
 * methods and sweep in that order; beginFrame fixes how many entries take part, and sweep alone
 * removes entries. Callbacks may thus add, stop or cancel entries, even their own, while the loops
 * run. Entries sit behind unique_ptr, so references to them survive growth of the vectors.
 */
#include "engine/scene/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Removes the entries one at a time, because destroying a callback can run any code, also code that adds entries.
template <class Entry, class Predicate>
void dropEach(std::vector<std::unique_ptr<Entry>>& entries, Predicate hasEnded) {
    // Backwards, because erasing shifts only later entries, and entries added by a destructor go
    // to the end.
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (!hasEnded(*entries[i])) continue;
        // Moved out first, so the callback is destroyed after the vector has closed up again.
        const std::unique_ptr<Entry> ended = std::move(entries[i]);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

void Timeline::run(Action action, int tag) {
    actions_.push_back(std::make_unique<Running>(Running{std::move(action), {node_}, tag}));
}

void Timeline::stopActions(const std::function<bool(int)>& matches) {
    // NOLINTNEXTLINE(modernize-loop-convert): finishing an action may add another.
    for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
        Running& running = *actions_[i];
        if (!matches(running.tag)) continue;
        // Marked before the player stops, so that code run by the stop already finds this action
        // no longer live.
        running.run.stopped = true;
        running.player.stop();
    }
}

int Timeline::countActions() const {
    return static_cast<int>(std::ranges::count_if(actions_, [](const auto& running) { return running->isLive(); }));
}

void Timeline::schedule(std::string_view name, float interval, bool repeats, std::function<void()> callback) {
    // A name already scheduled gets only the new interval; its callback, repeat setting and
    // elapsed time stay, and the new callback is dropped.
    if (Timer* timer = findTimer(name)) {
        timer->interval = interval;
        return;
    }
    timers_.push_back(std::make_unique<Timer>(Timer{std::string(name), std::move(callback), interval, repeats}));
}

void Timeline::unschedule(std::string_view name) {
    if (Timer* timer = findTimer(name)) timer->cancelled = true;
}

void Timeline::unscheduleAll() {
    updates = false;
    for (const auto& timer : timers_) timer->cancelled = true;
}

void Timeline::beginFrame() {
    actionsInFrame_ = actions_.size();
    timersInFrame_ = timers_.size();
}

void Timeline::stepActions(float seconds) {
    for (std::size_t i = 0; i < actionsInFrame_ && !isHeld(); ++i) {
        if (actions_[i]->isLive()) step(*actions_[i], seconds);
    }
}

void Timeline::step(Running& running, float seconds) {
    const float duration = running.action.duration;
    running.elapsed += seconds;
    running.player.play(running.action, running.run, progressOf(running.elapsed, duration));
    if (!running.action.forever || !running.player.isDone() || running.run.stopped) return;

    // The next round starts in the same step, with the time that was left over.
    running.player = {};
    // With a duration of 2 and 5 elapsed, 3 are left after this round, and fmod drops another
    // whole round, so the next starts at 1. Without a duration the next round waits for the next
    // step.
    running.elapsed = duration > 0 ? std::fmod(std::max(running.elapsed - duration, 0.0), duration) : 0;
    if (duration > 0) running.player.play(running.action, running.run, progressOf(running.elapsed, duration));
}

void Timeline::stepTimers(float seconds) {
    for (std::size_t i = 0; i < timersInFrame_ && !isHeld(); ++i) {
        Timer& timer = *timers_[i];
        timer.elapsed += seconds;
        // With an interval of 1, an elapsed 1.5 fires and keeps 0.5, while 2.5 fires once and
        // starts again from 0.
        if (timer.cancelled || progressOf(timer.elapsed, timer.interval) < 1) continue;
        // Keep the beat, but never owe more than one firing after a long frame.
        timer.elapsed = timer.elapsed < 2 * timer.interval ? timer.elapsed - timer.interval : 0;
        // Ended before the call, so a one-shot callback can schedule its own name again: findTimer
        // skips cancelled timers.
        timer.cancelled = !timer.repeats;
        timer.callback();
    }
}

void Timeline::sweep() {
    actionsInFrame_ = 0;
    timersInFrame_ = 0;
    dropEach(actions_, [](const Running& running) { return !running.isLive(); });
    dropEach(timers_, [](const Timer& timer) { return timer.cancelled; });
}

Timeline::Timer* Timeline::findTimer(std::string_view name) const {
    for (const auto& timer : timers_) {
        if (!timer->cancelled && timer->name == name) return timer.get();
    }
    return nullptr;
}

bool Timeline::isHeld() const {
    return !node_.isRunning();
}

}  // namespace engine
