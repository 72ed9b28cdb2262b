/*
 * Fills the layer's content rectangle with its displayed colour, its opacity starting as the alpha
 * of the given colour.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    Layer::setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.fillRect({{}, contentSize()}, toWorld, displayedColor());
}

}  // namespace engine
