/*
 * Shows a rectangle of a texture stretched over the node's content size. The setFrame and
 * setTextureRect calls make the node take the rectangle's size, while setTexture leaves the size
 * alone. The factories that take a path return null when the cache cannot load it.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite(const Ref<Texture>& texture) {
    setAnchor(anchor::kCenter);
    setFrame(texture);
}

Ref<Sprite> Sprite::create(std::string_view path) {
    const auto texture = TextureCache::get().load(path);
    return texture ? create(texture) : nullptr;
}

Ref<Sprite> Sprite::create(std::string_view path, const Rect& rect) {
    auto sprite = create(path);
    if (sprite) sprite->setTextureRect(rect);
    return sprite;
}

void Sprite::setTexture(const Ref<Texture>& texture) {
    // Has to be asked before texture_ changes. A sprite showing all of a 64 by 64 picture goes on
    // to show all of a 128 by 128 one, but a chosen part keeps its rectangle.
    const bool showsWhole = !texture_ || rect_ == texture_->bounds();
    if (texture && showsWhole) rect_ = texture->bounds();
    texture_ = texture;
}

void Sprite::setTexture(std::string_view path) {
    if (const auto texture = TextureCache::get().load(path)) setTexture(texture);
}

void Sprite::setFrame(const Ref<Texture>& texture) {
    setFrame(texture, texture ? texture->bounds() : Rect{});
}

void Sprite::setFrame(const Ref<Texture>& texture, const Rect& rect) {
    texture_ = texture;
    setTextureRect(rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    Node::setContentSize(rect.size());
}

NodeDescription Sprite::describe() const {
    return {.image = texture_ ? texture_->name() : ""};
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture_) return;
    // Mirroring starts at the right edge and runs back: a width of 40 gives x 40 and extent -40,
    // covering the same area.
    const Rect target{flipX_ ? width() : 0, 0, flipX_ ? -width() : width(), height()};
    renderer.drawTexture(*texture_, rect_, target, toWorld, displayedColor(), blend_);
}

}  // namespace engine
