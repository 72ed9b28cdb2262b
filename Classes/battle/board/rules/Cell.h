#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

/// The board is this many cells wide and high.
inline constexpr int kBoardSize = 7;
/// Every column keeps one more block here, hidden above the board.
inline constexpr int kWaitingRow = kBoardSize;
inline constexpr float kCellSize = 102;

/// A place on the board, counted from the bottom left.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    constexpr bool operator==(const Cell&) const = default;
    constexpr bool isOnBoard() const { return column >= 0 && column < kBoardSize && row >= 0 && row < kBoardSize; }
};

constexpr float rowCenterY(int row) {
    return 104 + kCellSize * static_cast<float>(row);
}

/// In the battle scene's space.
constexpr engine::Vec2 cellCenter(Cell cell) {
    return {54 + kCellSize * static_cast<float>(cell.column), rowCenterY(cell.row)};
}

inline constexpr float kBoardBottom = rowCenterY(0) - kCellSize / 2;
inline constexpr float kBoardTop = kBoardBottom + kBoardSize * kCellSize;

/// The row whose band holds `y`.
constexpr int getPositionToFloor(float y) {
    return std::clamp(static_cast<int>((y - kBoardBottom) / kCellSize), 0, kWaitingRow);
}

/// The centre of the row whose band holds `y`.
constexpr float getSyncPosition(float y) {
    return rowCenterY(getPositionToFloor(y));
}
