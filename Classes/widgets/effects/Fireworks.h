#pragma once

#include "engine/scene/Node.h"

/// Two rockets that burst twice each, the right one a moment after the left, and then remove themselves.
void launchFireworks(engine::Node& parent, engine::Vec2 left, engine::Vec2 right);
/// The ghost that escapes from an opened chest, and removes itself.
void releaseChestGhost(engine::Node& parent, engine::Vec2 at);
