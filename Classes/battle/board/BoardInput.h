/*
 * Keeps what must last between the start, the moves and the end of one touch.
 */
#pragma once

#include "battle/board/rules/Cell.h"
#include "engine/base/Weak.h"

class Block;
class Board;

/// Turns a finger into swaps and item taps.
class BoardInput {
public:
    explicit BoardInput(Board& board) : board_(board) {}

    void touchStart(engine::Vec2 point);
    void checkCanMove(engine::Vec2 point);
    void touchEnd();

private:
    Block* idleBlockAt(engine::Vec2 point) const;
    void onTouchBlock(Block& block);
    bool driftsOffBoard(engine::Vec2 drag) const;
    void moveBlock(Cell step);
    void useItem(Block& block);

    Board& board_;
    engine::Vec2 touchStart_;
    // Has a meaning only while dragging_ is set.
    Cell touchedCell_;
    // Weak, since the block may be removed before the touch ends.
    engine::Weak<Block> highlighted_;
    bool dragging_ = false;
};
