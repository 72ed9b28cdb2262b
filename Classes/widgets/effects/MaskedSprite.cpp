/*
 * Renders the content sprite into a texture of the mask's size, then draws that texture together
 * with the mask through a shader. The render is a snapshot: a change to the content shows only
 * after needsLayout has run again.
 */
#include "widgets/effects/MaskedSprite.h"

#include <array>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

using namespace engine;

Ref<MaskedSprite> MaskedSprite::create(const Ref<Sprite>& mask, const Ref<Sprite>& content) {
    auto sprite = makeRef<MaskedSprite>();
    return sprite->initWithMaskSprite(mask, content) ? sprite : nullptr;
}

bool MaskedSprite::initWithMaskSprite(const Ref<Sprite>& mask, const Ref<Sprite>& content) {
    // Checked before anything is stored, so a failed call leaves the sprite as it was.
    if (!mask || mask->texture() == nullptr) return false;
    setMaskSprite(mask);
    setMaskTexture(mask->texture());
    // Without content needsLayout does nothing, and the mask's own texture stays as the frame.
    setFrame(maskTexture_);
    changeObject(content);
    return true;
}

void MaskedSprite::needsLayout() {
    if (content_ && maskTexture_) setFrame(RenderTexture::create(maskTexture_->size(), content_));
}

void MaskedSprite::changeObject(const Ref<Sprite>& content) {
    setSprite(content);
    needsLayout();
}

void MaskedSprite::updateRotate() {
    if (!content_) return;
    content_->setRotation(content_->rotation() + kTurnPerStep);
    // Turning the content does not touch the snapshot, so each step renders a new one.
    initWithMaskSprite(mask_, content_);
}

void MaskedSprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (texture() == nullptr || !maskTexture_) return;
    // Listed as bottom left, bottom right, top left, top right, in step with the positions below;
    // the second coordinate is 1 at the bottom because it runs downwards in the texture.
    static constexpr std::array<Vec2, 4> kTextureCorners{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    const std::array<Vec2, 4> corners{{{0, 0}, {width(), 0}, {0, height()}, {width(), height()}}};
    renderer.drawCustom({.shader = shader::kMaskedTexture,
                         .texture = texture(),
                         .mask = maskTexture_.get(),
                         .positions = corners,
                         .textureCoordinates = kTextureCorners,
                         .color = displayedColor()},
                        toWorld);
}
