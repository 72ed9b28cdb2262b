#include "engine/scene/DrawLayers.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

DrawLayers::Entered::Entered(DrawLayers& layers, const Node& node) : layers_(layers) {
    const int inherited = layers.entered_.size() > layers.walkBase_ ? layers.entered_.back() : 0;
    const int layer = std::max(node.drawLayer().value_or(inherited), 0);
    layers.entered_.push_back(layer);
    layers.highest_ = std::max(layers.highest_, layer);
}

void DrawLayers::walk(Node& root, const std::function<void(Node&)>& visit) {
    // An inner walk starts afresh on top of the outer one's nodes, and the outer one carries on where it was.
    const int outerLayer = std::exchange(layer_, 0);
    const int outerHighest = std::exchange(highest_, 0);
    const std::size_t outerBase = std::exchange(walkBase_, entered_.size());
    for (; layer_ <= highest_; ++layer_) visit(root);
    layer_ = outerLayer;
    highest_ = outerHighest;
    walkBase_ = outerBase;
}

bool DrawLayers::drawsNow() const {
    return everywhere_ > 0 || entered_.size() == walkBase_ || entered_.back() == layer_;
}

}  // namespace engine
