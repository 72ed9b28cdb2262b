/*
 * Finds the runs on a grid and sorts them into attacks and crossings. findRuns scans once in a
 * fixed order; a run that shares a cell with an earlier one goes to crossRuns, any other starts a
 * group. Only after all runs are sorted does a second pass settle combo size and item for each
 * group, because a crossing run comes later than the group it crosses.
 */
#include "battle/board/rules/Matches.h"

#include <algorithm>

namespace {

constexpr int kShortestRun = 3;
/// The largest cross that leaves an item; a larger one makes a special block.
constexpr int kLargestItemCross = 5;
constexpr Cell kRight{1, 0};
constexpr Cell kUp{0, 1};

template <class Runs>
bool anyHolds(const Runs& runs, Cell cell) {
    return std::any_of(runs.begin(), runs.end(), [cell](const Run& run) { return run.holds(cell); });
}

/// In the order of their first cells; of two that start on one cell, the horizontal one first.
std::vector<Run> findRuns(const KindGrid& grid) {
    std::vector<Run> runs;
    for (const Cell start : kAllCells) {
        const BlockKind kind = grid.at(start);
        if (!canMatch(kind)) continue;
        for (const Cell step : {kRight, kUp}) {
            int length = 1;
            // Off the board `at` gives None, which is never `kind` here, so the loop stops at the
            // edge.
            for (Cell next = start + step; grid.at(next) == kind; next = next + step) ++length;
            // If the cell before has the same kind, this is the tail of a run that starts earlier;
            // a run of four would otherwise also count as one of three.
            if (length < kShortestRun || grid.at({start.column - step.column, start.row - step.row}) == kind) continue;

            Run& run = runs.emplace_back(Run{.kind = kind});
            for (Cell cell = start; run.size() < length; cell = cell + step) run.cells.push_back(cell);
        }
    }
    return runs;
}

void joinCrossRuns(MatchGroup& group, Matches& matches) {
    for (const Run& run : matches.crossRuns) {
        for (const Cell cell : run.cells) {
            if (!isColor(run.kind) || !group.holds(cell)) continue;
            group.isCrossed = true;
            group.comboCenter = cell;
            // The shared cell counts once: 3 + 3 - 1 = 5 still leaves an item, 4 + 3 - 1 = 6 earns
            // the special block.
            group.comboCount = group.size() + run.size() - 1;
            if (group.comboCount > kLargestItemCross) matches.earnsSpecialBlock = true;
        }
    }
}

void chooseItem(MatchGroup& group, const Matches& matches) {
    if (!isColor(group.kind)) return;
    if (group.isCross) {
        group.itemCell = *matches.crossing;
        // Reads the comboCount that joinCrossRuns has raised, so that must run first.
        group.itemLevel = group.comboCount <= kLargestItemCross ? 2 : 0;
    } else {
        group.itemCell = group.middle();
        // 3 blocks give level 0, 4 give 1, 5 or more give 2.
        group.itemLevel = std::min(group.size() - kShortestRun, 2);
    }
}

}  // namespace

bool Run::holds(Cell cell) const {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool Matches::holds(Cell cell) const {
    return anyHolds(groups, cell) || anyHolds(crossRuns, cell);
}

Matches findMatches(const KindGrid& grid) {
    Matches matches;
    for (const Run& run : findRuns(grid)) {
        bool crosses = false;
        for (const Cell cell : run.cells) {
            if (!matches.holds(cell)) continue;
            matches.crossing = cell;
            crosses = true;
        }
        matches.lastCell = run.cells.back();
        if (crosses) {
            matches.crossRuns.push_back(run);
        } else {
            matches.groups.push_back({run, run.middle(), run.size()});
        }
    }
    for (MatchGroup& group : matches.groups) {
        group.isCross = matches.crossing && group.holds(*matches.crossing);
        joinCrossRuns(group, matches);
        chooseItem(group, matches);
    }
    return matches;
}
