#pragma once

#include "engine/render/Sprite.h"

/// Shows one sprite through the alpha of another, as a turning light is seen through a shaped window.
/// The content is placed from the mask's bottom left corner.
class MaskedSprite : public engine::Sprite {
public:
    static constexpr float kTurnPerStep = 3.2F;

    /// Null without a mask that has a picture.
    static engine::Ref<MaskedSprite> create(const engine::Ref<Sprite>& mask, const engine::Ref<Sprite>& content);
    bool initWithMaskSprite(const engine::Ref<Sprite>& mask, const engine::Ref<Sprite>& content);

    /// Takes a new picture of the content.
    void needsLayout();
    void changeObject(const engine::Ref<Sprite>& content);
    /// Turns the content one step further.
    void updateRotate();

    Sprite* getSprite() const { return content_.get(); }
    void setSprite(const engine::Ref<Sprite>& content) { content_ = content; }
    Sprite* getMaskSprite() const { return mask_.get(); }
    void setMaskSprite(const engine::Ref<Sprite>& mask) { mask_ = mask; }
    engine::Texture* getMaskTexture() const { return maskTexture_.get(); }
    void setMaskTexture(const engine::Ref<engine::Texture>& texture) { maskTexture_ = texture; }

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    engine::Ref<Sprite> content_;
    engine::Ref<Sprite> mask_;
    engine::Ref<engine::Texture> maskTexture_;
};
