#pragma once

#include "battle/board/rules/Cell.h"
#include "engine/base/Weak.h"

class Block;
class Board;

/// Watches a resting board: it points at a move, or calls for a reshuffle when there is none.
class BoardHint {
public:
    explicit BoardHint(Board& board) : board_(board) {}

    void scheduleFirstHint();
    void checkAllBlockWait();
    void showHint();
    /// A match was made, so the player needs no help.
    void clearHint();
    /// No more hints, and no reshuffle.
    void cancel();

    Cell cell() const { return cell_; }
    bool isPulsing(const Block& block) const { return pulsing_ == &block; }

private:
    bool checkHintBlockGroup();
    void repeatEvery(float seconds);
    void stopPulse();

    Board& board_;
    Cell cell_;
    engine::Weak<Block> pulsing_;
};
