/*
 * Draws a string byte by byte, taking each cell from the strip by the character's distance from
 * the first one, and sizes the node to one cell per byte.
 */
#include "engine/ui/DigitLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

DigitLabel::DigitLabel(std::string_view text, Ref<Texture> strip, Size cell, char first)
    : strip_(std::move(strip)), cell_(cell), first_(first) {
    setText(text);
}

Ref<DigitLabel> DigitLabel::create(std::string_view text, std::string_view path, Size cell, char first) {
    auto strip = TextureCache::get().load(path);
    return strip ? makeRef<DigitLabel>(text, std::move(strip), cell, first) : nullptr;
}

void DigitLabel::setText(std::string_view text) {
    text_ = text;
    Node::setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void DigitLabel::draw(Renderer& renderer, const Transform& toWorld) {
    if (!strip_) return;
    const Color color = displayedColor();
    Rect target{{}, cell_};
    for (const char character : text_) {
        // With '0' first and cells 20 wide, '3' starts at 60. Characters before the first give a
        // negative x, which the test below rejects along with those past the strip's end.
        const Rect source{{static_cast<float>(character - first_) * cell_.width, 0}, cell_};
        if (source.x >= 0 && source.maxX() <= strip_->size().width) {
            renderer.drawTexture(*strip_, source, target, toWorld, color);
        }
        target.x += cell_.width;
    }
}

}  // namespace engine
