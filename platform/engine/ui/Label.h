#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// UTF-8 text in the node's colour, anchored at its centre. Characters that the font lacks come from the fallback
/// font. Its size is right as soon as its text is set.
class Label : public Node {
public:
    /// Text wraps at the box's width, and shrinks when it would overflow the box. A zero width or height of the box
    /// follows the text. An empty `font` is the fallback font.
    Label(std::string_view text, std::string_view font, float fontSize, Size box = {}, HAlign across = HAlign::Center,
          VAlign down = VAlign::Top);
    static Ref<Label> create(std::string_view text, std::string_view font, float fontSize, Size box = {},
                             HAlign across = HAlign::Center, VAlign down = VAlign::Top) {
        return makeRef<Label>(text, font, fontSize, box, across, down);
    }

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    float fontSize() const { return style_.fontSize; }
    void setBox(Size box);
    void setAlignment(HAlign across, VAlign down);
    /// Of the lines alone, whatever the box.
    Size textSize() const { return layout_.textSize(); }

    /// A round outline reaching `width` beyond the letters; it adds nothing to the size. About a tenth of the font
    /// size matches the pictures' ink. A zero width removes it.
    void setStroke(Color color, float width);
    /// A copy of the outlined letters behind them; `blur` is the width of its soft edge.
    void setShadow(Vec2 offset, Color color = kBlack, float blur = 0);

    NodeDescription describe() const override { return {.text = text_}; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Shadow {
        Vec2 offset;
        Color color;
        float blur = 0;
    };

    void layOut();

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Color strokeColor_ = kBlack;
    float strokeWidth_ = 0;
    std::optional<Shadow> shadow_;
};

}  // namespace engine
