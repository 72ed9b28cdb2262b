#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills its content size by stretching only its middle, anchored at its centre. It starts at the
/// picture's size; below the size of its caps, they shrink.
class NineSlice : public Node {
public:
    /// `middle` is in pixels from the picture's top left corner; an empty one is the middle third.
    NineSlice(Ref<Texture> texture, const Rect& middle);
    /// Null, and logged, when the file is missing.
    static Ref<NineSlice> create(std::string_view path, const Rect& middle = {});
    static Ref<NineSlice> create(std::string_view path, const Rect& middle, Size size);

    NodeDescription describe() const override { return {.image = texture_->name()}; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> texture_;
    Rect middle_;
};

}  // namespace engine
