#pragma once

#include <string_view>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, or a rectangle of one, anchored at its centre and stretched over the content size. Rectangles of a
/// texture are in pixels from its top left corner.
class Sprite : public Node {
public:
    /// Without a texture it is empty and has no size.
    explicit Sprite(const Ref<Texture>& texture = nullptr);
    static Ref<Sprite> create(const Ref<Texture>& texture = nullptr) { return makeRef<Sprite>(texture); }
    /// Null, and logged, when the file is missing.
    static Ref<Sprite> create(std::string_view path);
    static Ref<Sprite> create(std::string_view path, const Rect& rect);

    Texture* texture() const { return texture_.get(); }
    /// Another picture at the same size. A missing file is logged and changes nothing.
    void setTexture(const Ref<Texture>& texture);
    void setTexture(std::string_view path);
    /// Another picture, whose size the sprite takes; null empties it.
    void setFrame(const Ref<Texture>& texture);
    void setFrame(const Ref<Texture>& texture, const Rect& rect);
    const Rect& textureRect() const { return rect_; }
    /// The sprite takes the rectangle's size.
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture in place and leaves the children alone.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setBlend(Blend blend) { blend_ = blend; }

    NodeDescription describe() const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> texture_;
    Rect rect_;
    Blend blend_ = Blend::Normal;
    bool flipX_ = false;
};

}  // namespace engine
