#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct Glyph;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;
    float fontSize = 0;
    /// A zero width or height follows the text.
    Size box;
    HAlign across = HAlign::Center;
    VAlign down = VAlign::Top;
};

/// Breaks text into lines and places its glyphs in a box. It only measures; nothing is rasterised.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        const Glyph* glyph = nullptr;
        /// On the baseline, from the box's bottom left corner.
        Vec2 pen;
    };

    void set(std::string_view text, const TextStyle& style);

    const std::vector<Letter>& letters() const { return letters_; }
    /// The style's, or less where the text had to shrink.
    float fontSize() const { return fontSize_; }
    Size textSize() const { return textSize_; }
    Size boxSize() const { return boxSize_; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    /// False when a word had to be split.
    bool breakLines(float maxWidth);
    void addLine(std::size_t begin, std::size_t end);
    float advance(std::size_t index) const;
    void place(const TextStyle& style);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    float fontSize_ = 0;
    Size textSize_;
    Size boxSize_;
};

}  // namespace engine
