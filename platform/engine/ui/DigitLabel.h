#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Text drawn from a strip of equal cells that hold consecutive characters, anchored at its bottom left corner. A
/// character outside the strip leaves a gap.
class DigitLabel : public Node {
public:
    DigitLabel(std::string_view text, Ref<Texture> strip, Size cell, char first);
    /// Null, and logged, when the file is missing.
    static Ref<DigitLabel> create(std::string_view text, std::string_view path, Size cell, char first = '0');

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    NodeDescription describe() const override { return {.image = strip_ ? strip_->name() : "", .text = text_}; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::string text_;
    Ref<Texture> strip_;
    Size cell_;
    char first_;
};

}  // namespace engine
