#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "battle/board/rules/KindGrid.h"

/// The bottom left corner of a board, top row first: 'r' is red, 'x' an item box and '*' an item. Every other cell
/// gets one of the other colours, in a pattern that has no move and whose columns never line up when they fall.
inline KindGrid boardOf(const std::vector<std::string_view>& picture) {
    KindGrid grid;
    for (const Cell cell : kAllCells) grid.set(cell, static_cast<BlockKind>(1 + (cell.column + 2 * cell.row) % 4));
    for (int row = static_cast<int>(picture.size()); const std::string_view line : picture) {
        --row;
        for (int column = 0; const char mark : line) {
            if (mark == 'r') grid.set({column, row}, BlockKind::Red);
            if (mark == 'x') grid.set({column, row}, BlockKind::ItemBox);
            if (mark == '*') grid.set({column, row}, BlockKind::Item);
            ++column;
        }
    }
    return grid;
}

inline KindGrid gridOf(const std::vector<BlockKind>& sequence) {
    KindGrid grid;
    for (std::size_t i = 0; i < kAllCells.size(); ++i) grid.set(kAllCells[i], sequence.at(i));
    return grid;
}

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.column << ", " << cell.row << ')';
}

inline void PrintTo(const KindGrid& grid, std::ostream* out) {
    for (int row = kBoardSize - 1; row >= 0; --row) {
        *out << '\n';
        for (int column = 0; column < kBoardSize; ++column) {
            *out << std::string_view(" rgbypx*")[static_cast<int>(grid.at({column, row})) + 1];
        }
    }
}
