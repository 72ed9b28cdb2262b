/*
 * Stores the blocks by column and answers every question by scanning, because a block's row is
 * kept in the block and not in its place in the vector. A block is filed under the column of its
 * own cell, so a change of column has to go through changeBlock or remove will look in the wrong
 * place.
 */
#include "battle/board/BlockGrid.h"

#include "engine/render/Sprite.h"

Block* BlockGrid::at(Cell cell) const {
    if (cell.column < 0 || cell.column >= kBoardSize) return nullptr;
    Block* falling = nullptr;
    for (const auto& block : columns_[cell.column]) {
        if (block->cell().row != cell.row) continue;
        if (block->state() != BlockState::Falling) return block.get();
        // Only a fallback: the scan goes on, since a standing block with the same row may come
        // later in the column.
        falling = block.get();
    }
    return falling;
}

KindGrid BlockGrid::kinds() const {
    KindGrid kinds;
    for (const Cell cell : kAllCells) {
        if (const Block* block = at(cell)) kinds.set(cell, block->kind());
    }
    return kinds;
}

KindGrid BlockGrid::idleKinds() const {
    KindGrid kinds;
    for (const Column& column : columns_) {
        for (const auto& block : column) {
            // Blocks waiting above the board are skipped, as they have no cell in the result.
            if (block->isIdle() && block->cell().isOnBoard()) kinds.set(block->cell(), block->kind());
        }
    }
    return kinds;
}

bool BlockGrid::hasRoom(int column) const {
    // Goes by the sprite and not the cell, because a falling block's cell is already its target.
    const auto isAboveBoard = [](const auto& block) { return block->sprite().position().y >= kBoardTop; };
    return !isFull(column) && std::none_of(columns_[column].begin(), columns_[column].end(), isAboveBoard);
}

bool BlockGrid::isSettled() const {
    for (int index = 0; index < kBoardSize; ++index) {
        if (!isFull(index)) return false;
        for (const auto& block : columns_[index]) {
            if (!block->isIdle() || block->cell().row > kWaitingRow) return false;
        }
    }
    return true;
}

void BlockGrid::add(Block& block) {
    columns_.at(block.cell().column).emplace_back(&block);
}

void BlockGrid::remove(const Block& block) {
    std::erase_if(columns_.at(block.cell().column), [&block](const auto& member) { return member == &block; });
}

void BlockGrid::changeBlock(Block& first, Block& second) {
    const Cell firstCell = first.cell();
    // Both leave before either cell changes, since remove searches the column that the cell names
    // at that moment.
    remove(first);
    remove(second);
    first.setCell(second.cell());
    second.setCell(firstCell);
    add(first);
    add(second);
}
