#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/Keyboard.h"
#include "engine/scene/Layer.h"

namespace engine {

class Label;

/// What an EditBox reports; each is optional. However editing ends, `ended` is followed by `returned`.
struct EditBoxEvents {
    std::function<void()> began;
    std::function<void(const std::string& text)> changed;
    std::function<void()> ended;
    std::function<void()> returned;
};

/// One line of typed text, anchored at its centre. A tap gives it the keyboard; return, the back key or a tap
/// elsewhere ends the editing.
class EditBox : public Layer, private TextReceiver {
public:
    /// `background`, usually a NineSlice, is stretched to `size`; it may be null.
    EditBox(Size size, const Ref<Node>& background, std::string_view font, float fontSize);

    void setEvents(EditBoxEvents events) { events_ = std::move(events); }
    const std::string& text() const { return text_; }
    /// Raises no change event.
    void setText(std::string_view text);
    void setTextColor(Color color);
    void setPlaceholder(std::string_view text, Color color);
    /// In characters; 0 is no limit.
    void setMaxLength(std::size_t characters) { maxLength_ = characters; }

    bool isEditing() const;
    void beginEditing();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;
    bool clipsChildren() const override { return true; }
    NodeDescription describe() const override { return {.text = text_, .button = isTouchEnabled()}; }

private:
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void returnPressed() override;
    void focusLost() override;
    void edited();
    void layOut();

    EditBoxEvents events_;
    std::string text_;
    Ref<Label> label_;
    Ref<Label> placeholder_;
    Ref<Node> caret_;
    std::size_t maxLength_ = 0;
};

}  // namespace engine
