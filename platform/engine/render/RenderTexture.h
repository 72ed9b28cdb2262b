#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture of a node, upright like any other texture, with the node placed from its bottom left corner. The
/// picture is taken once, when a frame first shows it.
class RenderTexture : public Texture {
public:
    /// The size is cut to whole pixels.
    RenderTexture(Size size, Ref<Node> content)
        : Texture(PixelSize{static_cast<int>(size.width), static_cast<int>(size.height)}),
          content_(std::move(content)) {}
    static Ref<RenderTexture> create(Size size, Ref<Node> content) {
        return makeRef<RenderTexture>(size, std::move(content));
    }

private:
    Node* content() const override { return content_.get(); }

    Ref<Node> content_;
};

}  // namespace engine
