/*
 * Supplies the building blocks from which popups assemble a message box: a stretched frame, its
 * chain, a title, a message and one or two buttons. The functions keep no state; each adds nodes
 * to the parent it is given. The frame comes first, because title, message and buttons are placed
 * by its width and height, and a later change of its size would not move them. Both button forms
 * go through one helper, which gives each button a menu of its own.
 */
#include "widgets/popup/PopupFrame.h"

#include <algorithm>

#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kDefaultSide = 600;
constexpr int kDefaultTop = 250;
constexpr float kButtonsY = 80;
constexpr float kButtonGap = 60;
constexpr Color kMessageColor{93, 106, 133};

/// `side` is -1 for the left of a pair, 1 for the right, and 0 for a lone button.
void addBoxButton(Node& frame, std::string_view stem, std::string caption, OnClick onClick, float size, float side) {
    // Entering after the popup puts the menu ahead of the popup's own handler, which has the same priority.
    Menu& menu = addMenu(frame, {.priority = kPopupTouchPriority});
    Node& button = addButton(menu, pressable(stem), std::move(onClick),
                             {.anchor = anchor::kBottom, .caption = std::move(caption), .captionSize = size});
    // Set after creation, because the offset depends on the button's width. In a frame 600 wide,
    // buttons 200 wide land at 300 - 130 = 170 and 300 + 130 = 430, which leaves kButtonGap
    // between them. Side 0 cancels the offset and centres a lone button.
    button.setPosition({frame.width() / 2 + side * (button.width() + kButtonGap) / 2, kButtonsY});
}

std::string captionOr(std::string_view caption, std::string_view key, std::string_view fallback) {
    return caption.empty() ? LocalizedString(key, fallback) : std::string(caption);
}

}  // namespace

namespace PopupFrame {

// Each side falls back by itself, so (0, 400) gives 600 by 400.
Size sizeOrDefault(int width, int height) {
    return {width != 0 ? width : kDefaultSide, height != 0 ? height : kDefaultSide};
}

float topOrDefault(int top) {
    return static_cast<float>(top != 0 ? top : kDefaultTop);
}

Node& add(Node& parent, Size size, Vec2 at, Vec2 anchor, int z) {
    return addNineSlice(parent, "custompopup_img/background.png", {100, 100, 10, 10}, size,
                        {.at = at, .anchor = anchor, .z = z});
}

Node& addHanging(Node& parent, Size size, float top) {
    addChain(parent, top);
    // The anchor is the bottom edge, so the height is subtracted as well: with a top of 250 and a
    // height of 600, the frame's foot lies 850 below the top of the screen.
    return add(parent, size, {kScreenCenter.x, kScreenSize.height - top - size.height}, anchor::kBottom, 3);
}

void addChain(Node& parent, float top) {
    // The chain's lower end lies 50 below the frame's top edge, so that the two overlap and no gap
    // shows.
    addHangingChain(parent, "custompopup_img/title_chain.png",
                    {.at = {kScreenCenter.x, kScreenSize.height - (top + 50)}, .anchor = anchor::kBottom});
}

void addClose(Node& parent, Vec2 at, OnClick onClick) {
    addButton(parent, "ui_common/common_ui_close_n.png", std::move(onClick), {.at = at, .z = 10, .pressedScale = 1.1F});
}

void addTitle(Node& frame, std::string_view title) {
    const Vec2 at{frame.width() / 2, frame.height() - 120};
    addNineSlice(frame, "custompopup_img/title_plate.png", {80, 0, 20, 92}, {frame.width() - 70, 92}, {.at = at});
    addLabel(frame, title, {.at = at, .size = 60, .box = {frame.width() - 160, 80}});
}

void addMessage(Node& frame, std::string_view message, float size) {
    const Vec2 at = frame.contentSize().center();
    // Keeps 360 free for title and buttons: a frame 600 high gets a plate of 240. From 450
    // downwards the plate stays at 90, so that the text box, 24 lower, keeps a positive height.
    const float height = std::max(frame.height() - 360, 90.0F);
    addNineSlice(frame, "custompopup_img/message_plate.png", {}, {frame.width() - 70, height}, {.at = at});
    addLabel(frame, message,
             {.at = at, .size = size, .color = kMessageColor, .box = {frame.width() - 100, height - 24}});
}

void addNoAndYes(Node& frame, Answer no, Answer yes, float captionSize) {
    addBoxButton(frame, "ui_common/common_ui_btn_no", captionOr(no.caption, "TEXT_COMMON_NO", "No"),
                 std::move(no.onClick), captionSize, -1);
    addBoxButton(frame, "ui_common/common_ui_btn_ok", captionOr(yes.caption, "TEXT_COMMON_YES", "Yes"),
                 std::move(yes.onClick), captionSize, 1);
}

void addConfirm(Node& frame, OnClick onClick, float captionSize) {
    addBoxButton(frame, "ui_common/common_ui_btn_confirm", LocalizedString("TEXT_COMMON_CONFIRM", "Confirm"),
                 std::move(onClick), captionSize, 0);
}

}  // namespace PopupFrame
