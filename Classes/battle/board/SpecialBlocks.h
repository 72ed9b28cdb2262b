#pragma once

#include "battle/board/rules/BlockKind.h"

class Block;
class Board;

/// The crystal skull: swapped with a colour, it explodes every block of that colour, each an attack of its own.
class SpecialBlocks {
public:
    explicit SpecialBlocks(Board& board) : board_(board) {}

    void createSpecialBlock(Block& block);
    /// One of the two idle neighbours is a special block.
    void startSpecialBlock(Block& touched, Block& target);
    void specialMatchEffect(const Block* block);

private:
    void blocksBomb(BlockKind kind);
    void blockBombAndAttack(Block& block);

    Board& board_;
    /// Where the wave starts: the place of the last special swap.
    engine::Vec2 effectPosition_;
};
