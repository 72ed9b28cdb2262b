#pragma once

#include <functional>

namespace engine {
class Node;
}

/// Builds the title picture on `layer`: the earth shakes, a hand bursts from its grave, the sign drops and the name
/// is stamped on it. Calls `done` when all has settled.
void playTitleIntro(engine::Node& layer, std::function<void()> done);
