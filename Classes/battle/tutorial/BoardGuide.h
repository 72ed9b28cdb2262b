#pragma once

#include <string_view>

#include "battle/board/rules/Cell.h"
#include "engine/scene/Node.h"
#include "widgets/tutorial/ChatDialog.h"

/// Steers the player's finger on the board: a fence that leaves a few cells open, and the signs that point at them.
class BoardGuide {
public:
    explicit BoardGuide(engine::Node& scene) : scene_(scene) {}

    /// Replaces the guide with an unseen fence round `cell` and the `width - 1` cells to its right.
    void fence(Cell cell, int width = 1);
    /// A one-cell fence that waits, out of the way, for `show`.
    void prepareFence(Cell cell);
    void show();
    /// Replaces the guide with a dark fence and a pulsing point.
    void askForTap(Cell cell);
    /// Adds a spotlight ("3_pop" and so on), a pulsing point and a moving hand.
    void askForSwipe(std::string_view spotlight, Cell from, ChatDialog::HandMotion motion);
    /// The two swipes that several lessons ask for, once their board has settled.
    void createPop4Guide(float delay);
    void createPop5Guide(float delay);
    /// Also calls off a swipe that has not been shown yet.
    void remove();

private:
    void raiseFence(Cell cell, int width, bool dark);
    engine::Node& checkLayerTouchGuide();

    engine::Node& scene_;
    engine::Weak<engine::Node> layer_;
};
