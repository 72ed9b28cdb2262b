#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Steps the nodes that have actions, an update or timers, in the order in which they got them.
class Scheduler {
public:
    void enlist(Node& node);
    void step(float seconds);

private:
    std::vector<Weak<Node>> nodes_;
    /// Holds the nodes during a step, since any callback may drop the last reference to its own node.
    std::vector<Ref<Node>> stepping_;
};

}  // namespace engine
