/*
 * Puts up the tutorial's guide over the board: a touch guide around some cells, with signs that
 * ask for a tap or a swipe. One layer at a time holds everything, so a new fence replaces the old
 * one, while swipe signs join the layer that is there.
 */
#include "battle/tutorial/BoardGuide.h"

#include <fmt/format.h>

#include "widgets/layout/Layout.h"

using namespace engine;
using HandMotion = ChatDialog::HandMotion;

namespace {

constexpr int kGuideZ = 20;
constexpr Cell kMiddleCell{3, 3};

}  // namespace

void BoardGuide::raiseFence(Cell cell, int width, bool dark) {
    // Must come first, because layer_ is about to be overwritten and the old layer would stay in
    // the scene.
    remove();
    const Rect hole{cellCenter(cell), {kCellSize * static_cast<float>(width), kCellSize}};
    layer_ = &ChatDialog::setTouchGuide(
        hole, scene_, [] {}, true, kGuideZ, dark);
}

void BoardGuide::fence(Cell cell, int width) {
    raiseFence(cell, width, false);
}

// Built hidden, for show to reveal later.
void BoardGuide::prepareFence(Cell cell) {
    fence(cell);
    layer_->setVisible(false);
}

void BoardGuide::show() {
    checkLayerTouchGuide().setVisible(true);
}

void BoardGuide::askForTap(Cell cell) {
    raiseFence(cell, 1, true);
    ChatDialog::createTouchGuidePoint(*layer_, cellCenter(cell));
}

// Adds to a standing fence or, without one, to a plain group.
void BoardGuide::askForSwipe(std::string_view spotlight, Cell from, HandMotion motion) {
    Node& layer = checkLayerTouchGuide();
    addSprite(layer, fmt::format("ui_game_scene/game_tutorial_guide_{}.png", spotlight),
              {.at = cellCenter(kMiddleCell), .z = 2, .scale = 4});
    ChatDialog::createTouchGuidePoint(layer, cellCenter(from));
    ChatDialog::createTouchGuideHand(layer, cellCenter(from), motion);
}

// Both wait on the guide's own layer: a quick player makes the match before its signs appear.

void BoardGuide::createPop4Guide(float delay) {
    checkLayerTouchGuide().runAfter(delay, [this] { askForSwipe("4_pop", {2, 4}, HandMotion::Right); });
}

void BoardGuide::createPop5Guide(float delay) {
    checkLayerTouchGuide().runAfter(delay, [this] { askForSwipe("5_pop", {3, 5}, HandMotion::Down); });
}

// Takes the signs along with the layer, and does nothing when there is none.
void BoardGuide::remove() {
    if (layer_) layer_->removeFromParent();
    layer_.reset();
}

// Creates the layer on demand, so callers can rely on a reference.
Node& BoardGuide::checkLayerTouchGuide() {
    if (!layer_) layer_ = &addGroup(scene_, {.z = kGuideZ});
    return *layer_;
}
