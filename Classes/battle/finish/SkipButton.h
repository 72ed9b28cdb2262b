#pragma once

#include <functional>

#include "engine/ui/Menu.h"

/// The tag of every skip button but that of the battle tutorials.
inline constexpr int kSkipButtonTag = 101;

/// Fades a skip button in at the screen's top right corner, and gives its menu.
engine::Menu& addSkipButton(engine::Node& parent, int tag, float fadeSeconds, std::function<void()> onSkip);
