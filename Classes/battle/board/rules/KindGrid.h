#pragma once

#include <array>

#include "battle/board/rules/BlockKind.h"

/// The kinds on the visible board: all that the rules need to know of it.
class KindGrid {
public:
    KindGrid() { kinds_.fill(BlockKind::None); }

    /// None beyond the edges.
    BlockKind at(Cell cell) const { return cell.isOnBoard() ? kinds_[indexOf(cell)] : BlockKind::None; }
    void set(Cell cell, BlockKind kind) { kinds_.at(indexOf(cell)) = kind; }
    bool operator==(const KindGrid&) const = default;

private:
    static constexpr std::size_t indexOf(Cell cell) { return cell.column * kBoardSize + cell.row; }

    std::array<BlockKind, kBoardSize * kBoardSize> kinds_{};
};

/// Every cell in the order in which the board is dealt and searched: column by column, each from the bottom.
inline constexpr auto kAllCells = [] {
    std::array<Cell, kBoardSize * kBoardSize> cells;
    for (int i = 0; Cell & cell : cells) {
        cell = {i / kBoardSize, i % kBoardSize};
        ++i;
    }
    return cells;
}();
