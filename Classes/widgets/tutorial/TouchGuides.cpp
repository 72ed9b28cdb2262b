// The guides of ChatDialog: the frame that fences a finger in, the pulsing point and the swiping hand.

#include <array>

#include "widgets/layout/Layout.h"
#include "widgets/tutorial/ChatDialog.h"

using namespace engine;

namespace {

// The rect's origin is the point where the anchor sits, not always the bottom left corner. A piece
// anchored at its right edge, say, reaches left from there by the rect's width.
struct FramePiece {
    Rect rect;
    Vec2 anchor;
};
using Frame = std::array<FramePiece, 4>;

/// The side of the square picture from which the pieces are stretched.
constexpr float kPieceSide = 100;
constexpr int kDarkOpacity = 200;
constexpr int kPointZ = 200;
constexpr int kHandZ = 4;
constexpr int kArrowZ = 3;
constexpr Vec2 kSwipeRight{120, 0};
constexpr Vec2 kSwipeDown{0, -120};

// The pieces above and below are only as wide as the hole, and the side pieces take the full
// height, so the four meet without overlapping and a dark frame has no darker strips. With a
// screen 1280 high, the hole (100, 500, 200, 150) gets a piece from y 500 up to 1280, one from 350
// down to -150, one from x 0 to 100, and one from x 300 that runs far past the right edge.
Frame screenFrame(Rect hole) {
    const auto [x, top, width, height] = hole;
    const float screen = kScreenSize.height;
    return {{{{x, top, width, screen - top}, anchor::kBottomLeft},
             {{x, top - height, width, top}, anchor::kTopLeft},
             {{x, kScreenCenter.y, x, screen}, anchor::kRight},
             {{x + width, kScreenCenter.y, screen - x, screen}, anchor::kLeft}}};
}

/// Covers only the board, and overshoots the screen to its right.
Frame boardFrame(Rect hole) {
    // Half of a cell of 102: it leads from the centre of the hole's bottom left cell to that
    // cell's corner. The hole (156, 206, 204, 102) thus has its corner at (105, 155) and its top
    // at 257.
    constexpr float kHalfCell = 51;
    constexpr Rect kCovered{3, 53, 816, 714};
    const float left = hole.x - kHalfCell;
    const float bottom = hole.y - kHalfCell;
    const float top = bottom + hole.height;
    const float middle = kCovered.center().y;
    return {{{{left, top, hole.width, kCovered.maxY() - top}, anchor::kBottomLeft},
             {{left, bottom, hole.width, bottom - kCovered.y}, anchor::kTopLeft},
             {{left, middle, left - kCovered.x, kCovered.height}, anchor::kRight},
             {{left + hole.width, middle, kCovered.maxX() - left, kCovered.height}, anchor::kLeft}}};
}

void makeTouchGuideRect(Menu& menu, const FramePiece& piece, const OnClick& onTouched, bool dark) {
    auto& button = addButton(menu, kDimPicture, onTouched,
                             {.at = piece.rect.origin(),
                              .anchor = piece.anchor,
                              .z = 1,
                              .tag = ChatDialog::kTouchGuideTag,
                              .opacity = dark ? kDarkOpacity : 1});
    // The scale stretches the picture about its anchor: a piece of 200 by 780 is scaled by 2 and
    // 7.8.
    button.setScale(piece.rect.width / kPieceSide, piece.rect.height / kPieceSide);
}

// One round takes 1.81 seconds and ends where it began, so repeating it doesn't drift. The hand
// starts at opacity 0: its first stroke is unseen, the closing fade brings it in, and in later
// rounds that fade is only a pause.
Action swipe(Vec2 offset) {
    return act::sequence({act::eased(ease::sineOut, act::moveBy(1, offset)), act::delay(0.4F),
                          act::moveBy(0.01F, -offset), act::fadeTo(0.4F, 255)});
}

void addSwipeArrow(Node& node, Vec2 point, Vec2 offset) {
    auto& arrow = addSprite(
        node, "ui_game_scene/game_tutorial_arrow.png",
        {.at = point + Vec2{53, -54}, .z = kArrowZ, .rotation = offset == kSwipeDown ? 90.0F : 0.0F, .opacity = 0});
    // A tenth of the swipe, 12 units out and back. Both halves must cancel out, or the arrow would
    // creep away as it repeats.
    const Action nudge = act::sequence({act::moveBy(0.2F, offset / 10), act::moveBy(0.2F, -offset / 10)});
    arrow.runAction(act::repeatForever(act::sequence({nudge, nudge, act::delay(0.4F), act::fadeTo(0.4F, 255)})));
}

}  // namespace

Layer& ChatDialog::setTouchGuide(Rect hole, Node& target, const OnClick& onFrameTouched, bool boardMode, int z,
                                 bool dark) {
    auto& layer = *target.addChild(Layer::create(), z);
    auto& menu = addMenu(layer);
    // The hole needs no code of its own: no button lies over it, so the frame takes no touch
    // there.
    for (const FramePiece& piece : boardMode ? boardFrame(hole) : screenFrame(hole)) {
        makeTouchGuideRect(menu, piece, onFrameTouched, dark);
    }
    return layer;
}

void ChatDialog::createTouchGuidePoint(Node& node, Vec2 point) {
    auto& ring = addSprite(node, "ui_game_scene/game_tutorial_point.png", {.at = point, .z = kPointZ, .scale = 0.5F});
    const Action ripple =
        act::spawn({act::eased(ease::sineIn, act::fadeTo(1, 0)), act::eased(ease::sineOut, act::scaleTo(1, 1.2F))});
    // The ring shrinks back while it is invisible and only then reappears; the other way round,
    // the large ring would flash before each ripple.
    ring.runAction(act::repeatForever(
        act::sequence({ripple, act::scaleTo(0.01F, 0.5F), act::delay(0.3F), act::fadeTo(0.01F, 255)})));
}

void ChatDialog::createTouchGuideHand(Node& node, Vec2 point, HandMotion motion) {
    const Vec2 start = motion == HandMotion::Right ? point - Vec2{0, 20} : point;
    auto& hand = addSprite(node, "ui_game_scene/game_tutorial_hand.png",
                           {.at = start, .anchor = anchor::kTopLeft, .z = kHandZ, .opacity = 0});
    if (motion == HandMotion::AllWays) {
        // Each swipe returns to the start, so the four directions all set out from the same point.
        hand.runAction(act::repeatForever(
            act::sequence({swipe(kSwipeRight), swipe(kSwipeDown), swipe(-kSwipeRight), swipe(-kSwipeDown)})));
        return;
    }
    const Vec2 offset = motion == HandMotion::Down ? kSwipeDown : kSwipeRight;
    hand.runAction(act::repeatForever(swipe(offset)));
    addSwipeArrow(node, point, offset);
}
