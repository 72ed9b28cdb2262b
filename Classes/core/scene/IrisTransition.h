#pragma once

#include "engine/actions/Action.h"

namespace engine {
class Node;
}

/// The skull-shaped iris between two screens. Screens reach it through SceneManager.
namespace IrisTransition {

/// Runs `then` once the screen is covered.
void close(engine::Node& layer, engine::Action then);
/// Appears as the iris closes, and stays until it opens on the same layer.
void showLoadingIcon(engine::Node& layer);
void open(engine::Node& layer);
/// Removes what the closing left on a layer that stayed on the stack.
void removeClosed(engine::Node& layer);

}  // namespace IrisTransition
