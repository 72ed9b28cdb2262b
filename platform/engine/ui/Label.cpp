#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphCache.h"

namespace engine {
namespace {

/// Glyphs are rasterised at only a few scales, so that a pulsing label does not make new ones in every frame.
float rasterScale(const Transform& toWorld) {
    constexpr float kStepsPerDoubling = 2;
    constexpr float kTolerance = 0.2F;
    const float scale = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
    const float steps = std::ceil(std::log2(std::clamp(scale, 0.5F, 2.F)) * kStepsPerDoubling - kTolerance);
    return std::exp2(steps / kStepsPerDoubling);
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Draws a layout's letters, once for each of shadow, outline and fill.
class LetterPainter {
public:
    LetterPainter(Renderer& renderer, const TextLayout& layout, const Transform& toWorld)
        : renderer_(renderer),
          layout_(layout),
          density_(renderer.pixelsPerPoint() * rasterScale(toWorld)),
          pixelsToWorld_(toWorld * Transform{.a = 1 / density_, .d = 1 / density_}) {
        // Starting on a whole pixel, unscaled text is copied to the screen exactly.
        const Vec2 origin =
            rounded(Vec2{toWorld.tx, toWorld.ty} * renderer.pixelsPerPoint()) / renderer.pixelsPerPoint();
        pixelsToWorld_.tx = origin.x;
        pixelsToWorld_.ty = origin.y;
    }

    void paint(Color color, float spread = 0, float blur = 0, Vec2 offset = {}) const {
        const GlyphLook look{layout_.fontSize() * density_, spread * density_, blur * density_};
        const Vec2 shift = rounded(offset * density_);
        for (const TextLayout::Letter& letter : layout_.letters()) {
            const auto& [texture, corner] = GlyphCache::get().picture(*letter.glyph, look);
            if (!texture) continue;
            const Rect target{rounded(letter.pen * density_) + corner + shift, texture->size()};
            renderer_.drawTexture(*texture, texture->bounds(), target, pixelsToWorld_, color);
        }
    }

private:
    Renderer& renderer_;
    const TextLayout& layout_;
    /// The glyphs' pixels to one point of the label.
    float density_;
    Transform pixelsToWorld_;
};

}  // namespace

Label::Label(std::string_view text, std::string_view font, float fontSize, Size box, HAlign across, VAlign down)
    : text_(text), style_{std::string(font), fontSize, box, across, down} {
    setAnchor(anchor::kCenter);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setBox(Size box) {
    style_.box = box;
    layOut();
}

void Label::setAlignment(HAlign across, VAlign down) {
    style_.across = across;
    style_.down = down;
    layOut();
}

void Label::setStroke(Color color, float width) {
    strokeColor_ = color;
    strokeWidth_ = std::max(width, 0.F);
}

void Label::setShadow(Vec2 offset, Color color, float blur) {
    shadow_ = {offset, color, std::max(blur, 0.F)};
}

void Label::layOut() {
    layout_.set(text_, style_);
    Node::setContentSize(layout_.boxSize());
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    const Color fill = displayedColor();
    if (fill.a == 0 || text_.empty() || layout_.fontSize() <= 0) return;
    const Color fade{.a = fill.a};
    // The outline shrinks with text that had to.
    const float stroke = strokeWidth_ * layout_.fontSize() / style_.fontSize;
    const LetterPainter painter(renderer, layout_, toWorld);
    if (shadow_) painter.paint(tinted(shadow_->color, fade), stroke, shadow_->blur, shadow_->offset);
    if (stroke > 0) painter.paint(tinted(strokeColor_, fade), stroke);
    painter.paint(fill);
}

}  // namespace engine
