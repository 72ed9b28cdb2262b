#pragma once

#include <array>
#include <vector>

#include "battle/board/Block.h"
#include "battle/board/rules/KindGrid.h"

/// The board's blocks, by column.
class BlockGrid {
public:
    /// In no particular order.
    using Column = std::vector<engine::Ref<Block>>;

    const Column& column(int index) const { return columns_[index]; }
    /// The block that stands on the cell, or else one that is falling towards it, or null.
    Block* at(Cell cell) const;
    /// Whatever their states.
    KindGrid kinds() const;
    /// Only of the idle blocks.
    KindGrid idleKinds() const;
    bool isFull(int column) const { return columns_[column].size() > kWaitingRow; }
    /// Whether the column lacks a block, and its last one has dropped far enough for the next to follow.
    bool hasRoom(int column) const;
    /// Every column is full and every block idle.
    bool isSettled() const;

    void add(Block& block);
    void remove(const Block& block);
    /// Gives each block the other's cell.
    void changeBlock(Block& first, Block& second);

private:
    std::array<Column, kBoardSize> columns_;
};
