/*
 * Runs two timers on the board: a repeating one that looks for a move and pulses a block of it,
 * and a single-shot one that asks for a reshuffle. checkAllBlockWait chooses between them by
 * searching the current grid, and showHint, the repeating timer's callback, goes back to that
 * choice when it finds no move. Both act only while the state is Playing. cell_ holds the last
 * hinted cell, and pulsing_ the block under animation.
 */
#include "battle/board/BoardHint.h"

#include "battle/board/Board.h"
#include "battle/board/rules/Hints.h"
#include "core/sound/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr std::string_view kHintTimer = "showHint";
constexpr std::string_view kReshuffleTimer = "noMatchBlock";
constexpr float kFirstHintInterval = 2.5F;
constexpr float kHintInterval = 1.2F;
constexpr float kReshuffleDelay = 0.8F;
constexpr int kPulseTag = 1001;

}  // namespace

void BoardHint::scheduleFirstHint() {
    repeatEvery(kFirstHintInterval);
}

void BoardHint::checkAllBlockWait() {
    if (board_.listener().getState() != GameState::Playing) return;
    if (checkHintBlockGroup()) {
        board_.unschedule(kReshuffleTimer);
        repeatEvery(kHintInterval);
    } else if (board_.grid().isSettled()) {
        // While the grid is unsettled neither timer is started here, so this has to be called
        // again once the blocks are at rest.
        board_.scheduleOnce(kReshuffleTimer, kReshuffleDelay, [this] { board_.noMatchBlock(); });
    }
}

void BoardHint::showHint() {
    if (board_.listener().getState() != GameState::Playing) return;
    if (!checkHintBlockGroup()) {
        // The opening board settles during the countdown, when nothing looks for a dead board.
        checkAllBlockWait();
        return;
    }
    SoundManager::getInstance().playEffect("sound/game/game_block_hint.mp3");
    // Four beats of 0.4 s last 1.6 s, longer than the 1.2 s interval, so the last pulse can still
    // be running here.
    stopPulse();
    pulsing_ = board_.grid().at(cell_);
    pulsing_->sprite().runAction(act::repeat(act::sequence({act::scaleTo(0.2F, 1.3F), act::scaleTo(0.2F, 1)}), 4),
                                 kPulseTag);
}

void BoardHint::clearHint() {
    if (board_.grid().at(cell_) != nullptr) board_.unschedule(kHintTimer);
    stopPulse();
}

void BoardHint::cancel() {
    board_.unschedule(kHintTimer);
    board_.unschedule(kReshuffleTimer);
    stopPulse();
}

bool BoardHint::checkHintBlockGroup() {
    const auto hint = findHint(board_.grid().kinds());
    // When there is no move, cell_ keeps its former value.
    cell_ = hint.value_or(cell_);
    return hint.has_value();
}

void BoardHint::repeatEvery(float seconds) {
    board_.schedule(kHintTimer, seconds, [this] { showHint(); });
}

void BoardHint::stopPulse() {
    if (!pulsing_) return;
    pulsing_->sprite().stopActionsByTag(kPulseTag);
    pulsing_->sprite().setScale(1);
    pulsing_.reset();
}
