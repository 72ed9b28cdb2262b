/*
 * An editable line of text, shown by a label, a placeholder and a blinking caret. Whether it is
 * being edited is not stored but read from the keyboard's focus, which beginEditing() takes and a
 * touch outside, the return key or leaving the scene gives up. Each change of the text ends in
 * layOut(), which brings the three parts up to date; typing and deleting go through edited(),
 * which also reports the change, while setText() does not.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

constexpr float kPadding = 16;
constexpr float kCaretWidth = 3;
/// Ahead of the menus, so that a tap on a button ends the editing before the button acts.
constexpr int kTouchPriority = -1000;

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Compared unsigned, since the bytes of multibyte characters may be negative as char and would
// pass for controls.
bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

EditBox::EditBox(Size size, const Ref<Node>& background, std::string_view font, float fontSize)
    : label_(Label::create("", font, fontSize)),
      placeholder_(Label::create("", font, fontSize)),
      caret_(ColorLayer::create(kWhite, {kCaretWidth, fontSize})) {
    Node::setContentSize(size);
    setIgnoreAnchorForPosition(false);
    if (background) {
        background->setContentSize(size);
        background->setAnchor(anchor::kBottomLeft);
        addChild(background, -1);
    }
    for (Node* part : {static_cast<Node*>(label_.get()), static_cast<Node*>(placeholder_.get()), caret_.get()}) {
        part->setAnchor(anchor::kLeft);
        part->setIgnoreAnchorForPosition(false);
        part->setPosition({kPadding, size.height / 2});
        addChild(Ref(part));
    }
    caret_->runAction(act::repeatForever(act::sequence({act::fadeIn(0.1F), act::delay(0.5F), act::fadeOut(0.4F)})));
    enableTouch({.priority = kTouchPriority});
    layOut();
}

void EditBox::setText(std::string_view text) {
    text_ = text;
    layOut();
}

void EditBox::setTextColor(Color color) {
    label_->setColor(color);
    caret_->setColor(color);
}

void EditBox::setPlaceholder(std::string_view text, Color color) {
    placeholder_->setText(text);
    placeholder_->setColor(color);
}

bool EditBox::isEditing() const {
    return Keyboard::get().focus() == this;
}

void EditBox::beginEditing() {
    if (isEditing()) return;
    Keyboard::get().setFocus(this);
    // Must follow setFocus(), because the caret's visibility depends on the focus.
    layOut();
    if (events_.began) events_.began();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    const bool inside = isReachableAt(touch.location) && containsWorldPoint(touch.location);
    if (!inside && isEditing()) Keyboard::get().setFocus(nullptr);
    return inside;
}

void EditBox::onTouchEnded(const Touch& touch) {
    // Editing starts on release, and only if the finger is still over the box.
    if (containsWorldPoint(touch.location)) beginEditing();
}

void EditBox::onExit() {
    if (isEditing()) Keyboard::get().setFocus(nullptr);
    Layer::onExit();
}

void EditBox::insertText(std::string_view utf8) {
    const std::size_t before = text_.size();
    // The limit counts characters, not bytes, so those already present are counted first.
    auto length = static_cast<std::size_t>(std::count_if(text_.begin(), text_.end(), startsCharacter));
    for (const char byte : utf8) {
        if (isControl(byte)) continue;
        // A limit of 0 means none. Stopping only at a starting byte keeps characters whole: with a
        // limit of 3 and "ab" present, inserting "cde" adds just "c".
        if (startsCharacter(byte) && ++length > maxLength_ && maxLength_ > 0) break;
        text_ += byte;
    }
    // Input that was all control characters, or came when the box was full, reports no change.
    if (text_.size() != before) edited();
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    while (text_.size() > 1 && !startsCharacter(text_.back())) text_.pop_back();
    // The loop above removes continuation bytes and this the starting byte, so a character of
    // three bytes goes at once.
    text_.pop_back();
    edited();
}

void EditBox::returnPressed() {
    Keyboard::get().setFocus(nullptr);
}

void EditBox::focusLost() {
    layOut();
    if (events_.ended) events_.ended();
    if (events_.returned) events_.returned();
}

void EditBox::edited() {
    layOut();
    // The callback gets a copy, which stays intact if it calls setText().
    if (events_.changed) events_.changed(std::string(text_));
}

void EditBox::layOut() {
    label_->setText(text_);
    placeholder_->setVisible(text_.empty());
    // A text longer than the box keeps its end, where the typing goes on, in view.
    const float left = std::min(kPadding, width() - kPadding - label_->width());
    // In a box 200 wide, a label of 100 starts at the padding, 16, while one of 250 starts at -66
    // and so ends at 184, just inside the right padding.
    label_->setPositionX(left);
    caret_->setPositionX(left + label_->width());
    caret_->setVisible(isEditing());
}

}  // namespace engine
