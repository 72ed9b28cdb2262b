/*
 * Draws block kinds in advance and deals them one by one. The first 49 entries of the sequence
 * stand for the next board in the order of kAllCells, and blockLayout_ is the same board as a
 * grid. The order is shuffle, then saveItem for each item, then placeBlocks, which copies the grid
 * back into the sequence; until then next() knows nothing of reserved cells.
 */
#include "battle/board/rules/BlockDealer.h"

#include "core/random/Random.h"

namespace {

BlockKind makeBlockType() {
    return static_cast<BlockKind>(Random::below(kColorCount));
}

/// Whether the two cells before `cell`, looking along `back`, are of its kind.
bool completesRun(const KindGrid& grid, Cell cell, Cell back) {
    const BlockKind kind = grid.at(cell);
    return canMatch(kind) && grid.at(cell + back) == kind && grid.at(cell + back + back) == kind;
}

}  // namespace

Cell randomCell() {
    return {Random::below(kBoardSize), Random::below(kBoardSize)};
}

void BlockDealer::shuffle(std::span<const BlockKind> opening) {
    for (std::size_t i = 0; i < blockTypeSequence_.size(); ++i) {
        blockTypeSequence_[i] = i < opening.size() ? opening[i] : makeBlockType();
    }
    for (std::size_t i = 0; i < kAllCells.size(); ++i) blockLayout_.set(kAllCells[i], blockTypeSequence_[i]);
    spawnIndex_ = 0;
    savedItems_.clear();
}

void BlockDealer::saveItem(BlockItem item) {
    const auto isTaken = [this](Cell cell) { return blockLayout_.at(cell) == BlockKind::Item; };
    // On a full grid the search below would never end, so the item is dropped.
    if (std::all_of(kAllCells.begin(), kAllCells.end(), isTaken)) return;
    Cell cell = randomCell();
    while (isTaken(cell)) cell = randomCell();
    blockLayout_.set(cell, BlockKind::Item);
    savedItems_.push_back(item);
}

void BlockDealer::placeBlocks() {
    for (std::size_t i = 0; i < kAllCells.size(); ++i) {
        const Cell cell = kAllCells[i];
        // Cells below and to the left are final by now, so looking back is enough. At most two
        // kinds are barred, one per direction, so some of the five colours always fit.
        while (completesRun(blockLayout_, cell, {0, -1}) || completesRun(blockLayout_, cell, {-1, 0})) {
            blockLayout_.set(cell, makeBlockType());
        }
        blockTypeSequence_[i] = blockLayout_.at(cell);
    }
}

BlockDealer::Deal BlockDealer::next() {
    const int index = spawnIndex_;
    spawnIndex_ = (index + 1) % kSequenceLength;
    return {blockTypeSequence_[index], index};
}

BlockItem BlockDealer::takeSavedItem() {
    if (savedItems_.empty()) return {};
    const auto chosen = savedItems_.begin() + Random::below(static_cast<int>(savedItems_.size()));
    const BlockItem item = *chosen;
    savedItems_.erase(chosen);
    return item;
}
