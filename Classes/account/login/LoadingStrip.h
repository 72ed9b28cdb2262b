#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ProgressBar;
}

/// The login screen's gauge, under a blinking "Loading".
class LoadingStrip : public engine::Node {
public:
    LoadingStrip();

    /// Moves the gauge and its cursor to `count` of the battle's pictures.
    void showLoadedCount(int count);
    /// Moves the gauge alone.
    void showPercentage(float percentage);

private:
    engine::Ref<engine::Node> cursor_;
    engine::Ref<engine::ProgressBar> gauge_;
};
