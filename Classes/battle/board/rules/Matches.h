#pragma once

#include <optional>
#include <vector>

#include "battle/board/rules/KindGrid.h"

/// Three or more blocks of one kind in a line.
struct Run {
    BlockKind kind = BlockKind::None;
    /// From left to right, or from the bottom up.
    std::vector<Cell> cells;

    int size() const { return static_cast<int>(cells.size()); }
    Cell middle() const { return cells[cells.size() / 2]; }
    bool holds(Cell cell) const;
};

/// A run that shares no block with an earlier one. Each is one attack and one combo step.
struct MatchGroup : Run {
    /// Where the combo is shown, and for how many blocks; a crossing moves the one and raises the other.
    Cell comboCenter;
    int comboCount = 0;
    /// Another run crosses this one.
    bool isCrossed = false;
    /// It holds the search's crossing block.
    bool isCross = false;
    /// The level of the item that it leaves when its colour's item is open, or 0.
    int itemLevel = 0;
    Cell itemCell;
};

/// What one search of the board found.
struct Matches {
    std::vector<MatchGroup> groups;
    /// The runs that cross an earlier one. They pop, but make no attack of their own.
    std::vector<Run> crossRuns;
    /// The last crossing found; it alone turns into something.
    std::optional<Cell> crossing;
    /// A cross of six or more blocks: the crossing block becomes a special block.
    bool earnsSpecialBlock = false;
    /// The end of the last run, where the attack flies off from.
    Cell lastCell;

    bool empty() const { return groups.empty(); }
    bool holds(Cell cell) const;
};

Matches findMatches(const KindGrid& grid);
