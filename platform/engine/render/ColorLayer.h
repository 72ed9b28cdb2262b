#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour. The alpha of the colour that it is made with is its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, Size size = kScreenSize);
    static Ref<ColorLayer> create(Color color, Size size = kScreenSize) { return makeRef<ColorLayer>(color, size); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine
