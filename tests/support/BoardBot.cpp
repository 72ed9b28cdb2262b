/*
 * Finds something to do on a board and does it with touches at the cell centres. The choice is
 * made on a grid of the kinds of idle blocks, read anew for each action. Moves are found by
 * swapping two neighbours on a copy and looking for a run through either cell.
 */
#include "support/BoardBot.h"

#include "battle/board/Board.h"
#include "engine/input/TouchDispatcher.h"

namespace {

// Leaves out the starting cell. The loop ends only at a different kind, so the starting kind must
// not be one that cells off the board report; isInRun() asks canMatch() first for that reason.
int countAlong(const KindGrid& grid, Cell from, Cell step) {
    int count = 0;
    for (Cell cell = from + step; grid.at(cell) == grid.at(from); cell = cell + step) ++count;
    return count;
}

// Two equal neighbours on one axis make a run of three with the cell itself, be they on the same
// side or one on each. Neighbours on different axes do not add up.
bool isInRun(const KindGrid& grid, Cell cell) {
    return canMatch(grid.at(cell)) && (countAlong(grid, cell, {-1, 0}) + countAlong(grid, cell, {1, 0}) >= 2 ||
                                       countAlong(grid, cell, {0, -1}) + countAlong(grid, cell, {0, 1}) >= 2);
}

}  // namespace

Board* BoardBot::findBoard(engine::Node& root) {
    if (auto* board = dynamic_cast<Board*>(&root)) return board;
    for (const auto& child : root.children()) {
        if (Board* board = findBoard(*child)) return board;
    }
    return nullptr;
}

std::vector<BoardBot::Move> BoardBot::findMoves(const KindGrid& grid) {
    std::vector<Move> moves;
    for (const Cell from : kAllCells) {
        // Looking in two of the four directions meets each pair of neighbours once.
        for (const Cell to : {from + Cell{1, 0}, from + Cell{0, 1}}) {
            if (grid.at(from) == BlockKind::None || grid.at(to) == BlockKind::None) continue;
            KindGrid swapped = grid;
            swapped.set(from, grid.at(to));
            swapped.set(to, grid.at(from));
            // Either block may complete a run at its new place, so both cells are tested.
            if (!isInRun(swapped, from) && !isInRun(swapped, to)) continue;
            // A finger on an item block would use it.
            moves.push_back(grid.at(from) == BlockKind::Item ? Move{to, from} : Move{from, to});
        }
    }
    return moves;
}

bool BoardBot::hasRun(const KindGrid& grid) {
    return std::any_of(kAllCells.begin(), kAllCells.end(), [&grid](Cell cell) { return isInRun(grid, cell); });
}

void BoardBot::drag(Move move) {
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(cellCenter(move.from));
    touches.touchMoved(cellCenter(move.to));
    touches.touchEnded(cellCenter(move.to));
}

void BoardBot::tap(Cell cell) {
    auto& touches = engine::TouchDispatcher::get();
    touches.touchBegan(cellCenter(cell));
    touches.touchEnded(cellCenter(cell));
}

bool BoardBot::playMove(std::size_t choice) const {
    const std::vector<Move> moves = findMoves(board_.grid().idleKinds());
    // The choice wraps around: with 4 moves, choice 6 plays the one at index 2. The check for an
    // empty list also keeps the remainder from dividing by zero.
    if (!moves.empty()) drag(moves[choice % moves.size()]);
    return !moves.empty();
}

bool BoardBot::playSpecial() const {
    const KindGrid idle = board_.grid().idleKinds();
    for (const Cell cell : kAllCells) {
        // The kinds do not tell special blocks from other items, so the block itself is asked, and
        // only where the kind shows that there is one.
        if (idle.at(cell) != BlockKind::Item || !board_.grid().at(cell)->isSpecial()) continue;
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            // A special block without a coloured idle neighbour is passed over, and the search
            // goes on with the next cell.
            if (!isColor(idle.at(cell + step))) continue;
            drag({cell, cell + step});
            return true;
        }
    }
    return false;
}

bool BoardBot::tapItem() const {
    const KindGrid idle = board_.grid().idleKinds();
    for (const Cell cell : kAllCells) {
        if (idle.at(cell) != BlockKind::Item || !board_.grid().at(cell)->isItem()) continue;
        tap(cell);
        return true;
    }
    return false;
}
