/*
 * Slides two blocks past each other and exchanges them in the grid only on arrival, so until then
 * cell() still gives each block's old place.
 */
#include "battle/board/SelectBlock.h"

#include "battle/board/Board.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

using namespace engine;

Vec2 selectBlock::getMovePoint(const Block& block) const {
    return cellCenter((touched == &block ? target : touched)->cell());
}

void selectBlock::slide(Board& board, float seconds, std::function<void()> arrived) const {
    for (Block* block : {touched.get(), target.get()}) {
        block->setState(BlockState::Swapping);
        block->stopMoving();
        block->sprite().runAction(act::moveTo(seconds, getMovePoint(*block)));
    }
    // The copied pair holds Refs, which keep both blocks alive until the slide ends.
    board.later(seconds, [&board, pair = *this, arrived = std::move(arrived)] {
        board.grid().changeBlock(*pair.touched, *pair.target);
        for (Block* block : {pair.touched.get(), pair.target.get()}) {
            // Puts each sprite exactly on the centre of its new cell, wherever the action had got
            // to.
            block->stopMoving();
            block->sprite().setPosition(cellCenter(block->cell()));
        }
        arrived();
    });
}
