/*
 * Fills or empties a bar with a blinking mark, whose visibility doubles as the full state: the
 * blink changes only opacity, so isFull holds in its dark half too.
 */
#include "battle/scene/panels/SpecialGauge.h"

#include "battle/board/Board.h"
#include "engine/actions/Actions.h"
#include "widgets/layout/Gauges.h"

using namespace engine;

SpecialGauge::SpecialGauge(Board& board)
    : board_(&board),
      progress_(addBar(*this, "ui_game_scene/healthpoint_mono.png")),
      fullMark_(addSprite(*this, "gameBlock/itembox_touch.png", {.visible = false})) {}

void SpecialGauge::fullGage() {
    progress_.setPercentage(100);
    fullMark_.setVisible(true);
    fullMark_.runAction(
        act::repeatForever(act::sequence({act::eased(ease::sineIn, act::fadeIn(0.001F)), act::delay(0.15F),
                                          act::eased(ease::sineOut, act::fadeOut(0.001F)), act::delay(0.15F)})));
}

// Does not check isFull itself. The board is held weakly, so without it the gauge is merely
// emptied.
void SpecialGauge::useGage() {
    progress_.setPercentage(0);
    fullMark_.stopAllActions();
    fullMark_.setVisible(false);
    if (board_) board_->setSpecialBlock();
}
