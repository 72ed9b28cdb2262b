#pragma once

#include <string_view>

#include "widgets/layout/Pictures.h"

/// What lies over what on a screen, whatever the z and the place in the tree (engine::DrawLayers).
namespace screenLayer {
/// The screen and every popup or window over it.
inline constexpr int kScreen = 0;
/// The top bar's strip, while a window reaches up to it: chains and title plates come from behind the figures, not
/// across them.
inline constexpr int kTopBar = 1;
/// A toast is never under a popup's veil or its chains, however late the popup came.
inline constexpr int kToast = 2;
}  // namespace screenLayer

/// A chain from which a popup's frame hangs. While one is on stage, the top bar lies over the popups.
engine::Sprite& addHangingChain(engine::Node& parent, std::string_view path, const NodeOptions& options);
/// A window whose frame or title reaches up to the top bar without a chain: while it is on stage, the same holds.
void reachTopBar(engine::Node& window);
/// Whether a chain or such a window is on stage.
bool isTopBarReached();
