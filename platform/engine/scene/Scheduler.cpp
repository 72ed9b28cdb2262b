#include "engine/scene/Scheduler.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Timeline.h"

namespace engine {

void Scheduler::enlist(Node& node) {
    if (!std::exchange(node.timeline_->enlisted, true)) nodes_.emplace_back(&node);
}

void Scheduler::step(float seconds) {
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
    stepping_.clear();

    std::erase_if(nodes_, [](const Weak<Node>& node) {
        if (!node) return true;
        node->timeline_->enlisted = node->isRunning() && !node->timeline_->isIdle();
        return !node->timeline_->enlisted;
    });
}

}  // namespace engine
