#pragma once

#include <ctime>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The head of the event tab: how long the event still runs, or that there is none. It hangs from its position.
class EventCountdown : public engine::Node {
public:
    static constexpr float kHeight = 92;

    explicit EventCountdown(int secondsLeft);

private:
    void tick();

    std::time_t endsAt_;
    engine::Ref<engine::Label> title_;
    engine::Ref<engine::Label> time_;
};
