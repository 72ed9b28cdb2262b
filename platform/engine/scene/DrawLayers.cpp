#include "engine/scene/DrawLayers.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

DrawLayers::Entered::Entered(DrawLayers& layers, const Node& node) : layers_(layers) {
    const int inherited = layers.entered_.empty() ? 0 : layers.entered_.back();
    const int layer = std::max(node.drawLayer().value_or(inherited), 0);
    layers.entered_.push_back(layer);
    layers.highest_ = std::max(layers.highest_, layer);
}

void DrawLayers::walk(Node& root, const std::function<void(Node&)>& visit) {
    // An inner walk starts afresh, and the outer one carries on where it was.
    const int outerLayer = std::exchange(layer_, 0);
    const int outerHighest = std::exchange(highest_, 0);
    std::vector<int> outerEntered = std::exchange(entered_, {});
    for (; layer_ <= highest_; ++layer_) visit(root);
    layer_ = outerLayer;
    highest_ = outerHighest;
    entered_ = std::move(outerEntered);
}

bool DrawLayers::drawsNow() const {
    return everywhere_ > 0 || entered_.empty() || entered_.back() == layer_;
}

}  // namespace engine
