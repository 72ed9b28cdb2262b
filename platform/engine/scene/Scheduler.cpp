/*
 * Steps the enlisted nodes in passes over the whole list: first the actions, then the updates,
 * then the timers, then the sweep. An update therefore finds this frame's actions applied on the
 * other nodes too.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Timeline.h"

namespace engine {

void Scheduler::enlist(Node& node) {
    if (!std::exchange(node.timeline_->enlisted, true)) nodes_.emplace_back(&node);
}

void Scheduler::step(float seconds) {
    const auto listedBefore = std::ssize(nodes_);
    for (const auto& node : nodes_) {
        if (node) stepping_.emplace_back(node.get());
    }
    for (const auto& node : stepping_) node->timeline_->beginFrame();
    for (const auto& node : stepping_) node->timeline_->stepActions(seconds);
    for (const auto& node : stepping_) {
        if (node->timeline_->updates && !node->timeline_->isHeld()) node->update(seconds);
    }
    for (const auto& node : stepping_) node->timeline_->stepTimers(seconds);
    for (const auto& node : stepping_) node->timeline_->sweep();
    // Letting go may destroy nodes and run code that enlists others, so it comes before any
    // iterator into the list is taken.
    stepping_.clear();

    // Those that were enlisted during the step have not been swept yet, so they stay for the next.
    const auto newcomers = nodes_.begin() + listedBefore;
    const auto kept = std::remove_if(nodes_.begin(), newcomers, [](const Weak<Node>& node) {
        if (!node) return true;
        // Written for dropped nodes too: with the flag false, enlist can add the node again.
        node->timeline_->enlisted = node->isRunning() && !node->timeline_->isIdle();
        return !node->timeline_->enlisted;
    });
    nodes_.erase(kept, newcomers);
}

}  // namespace engine
