/*
 * Follows one finger from touch to swap. touchStart looks for an idle block under the point: an
 * item is used at once, any other block is highlighted and becomes the start of a drag.
 * checkCanMove turns a long enough drag into a step of one cell, and moveBlock hands the two
 * blocks to the special blocks or to the matcher. dragging_ is cleared before either is called, so
 * one drag makes at most one swap.
 */
#include "battle/board/BoardInput.h"

#include <cstdlib>

#include "battle/board/Board.h"
#include "battle/board/BoardHint.h"
#include "battle/board/MatchResolver.h"
#include "battle/board/SpecialBlocks.h"
#include "battle/board/effects/BlockEffects.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

/// A drag counts once it is longer than this.
constexpr int kDragThreshold = 10;
constexpr float kEdgeDrift = 9;

}  // namespace

void BoardInput::touchStart(Vec2 point) {
    if (!board_.takesTouches()) return;
    // The end of the last touch is not reported when input was turned off during it.
    touchEnd();
    touchStart_ = point;
    if (point.y < kBoardBottom || point.y > kBoardTop) {
        log("Over Block Grid");
        return;
    }
    Block* block = idleBlockAt(point);
    if (block == nullptr) return;
    // A running action means that the block is busy, except for the hint's pulse, which must not
    // keep the player from taking the very block it points at.
    if (block->sprite().runningActionCount() > 0 && !board_.hint().isPulsing(*block)) {
        log("running");
        return;
    }
    if (block->isItem()) {
        log("isItem");
        useItem(*block);
    } else {
        onTouchBlock(*block);
    }
}

void BoardInput::checkCanMove(Vec2 point) {
    const Vec2 drag = point - touchStart_;
    // The fraction is cut off, so a drag of 10.9 counts as 10 and is still too short. A drag of
    // (14, -6) gives the step {1, 0}; with equal lengths the step is vertical.
    const int across = std::abs(static_cast<int>(drag.x));
    const int up = std::abs(static_cast<int>(drag.y));
    if (!dragging_ || std::max(across, up) <= kDragThreshold || driftsOffBoard(drag)) return;
    logLine(across > up ? "WIDTH" : "HEIGHT");
    moveBlock(across > up ? Cell{drag.x < 0 ? -1 : 1, 0} : Cell{0, drag.y < 0 ? -1 : 1});
}

void BoardInput::touchEnd() {
    if (highlighted_) highlighted_->setDefaultImage();
    highlighted_.reset();
    dragging_ = false;
}

// Where bounding boxes overlap, the first block in the order of kAllCells wins.
Block* BoardInput::idleBlockAt(Vec2 point) const {
    for (const Cell cell : kAllCells) {
        Block* block = board_.grid().at(cell);
        if (block != nullptr && block->isIdle() && block->sprite().boundingBox().contains(point)) return block;
    }
    return nullptr;
}

void BoardInput::onTouchBlock(Block& block) {
    block.setTouchImage();
    highlighted_ = &block;
    touchedCell_ = block.cell();
    dragging_ = true;
}

bool BoardInput::driftsOffBoard(Vec2 drag) const {
    // Both axes are tested together, so in the leftmost column a drag of (-9.5, 30) is refused
    // although its longer axis is vertical.
    const auto outward = [](float distance) { return distance > kEdgeDrift ? 1 : distance < -kEdgeDrift ? -1 : 0; };
    return !(touchedCell_ + Cell{outward(drag.x), outward(drag.y)}).isOnBoard();
}

void BoardInput::moveBlock(Cell step) {
    SoundManager::getInstance().playEffect("sound/game/game_block_move.mp3");
    Block* touched = board_.grid().at(touchedCell_);
    Block* target = board_.grid().at(touchedCell_ + step);
    // With no neighbour there, dragging_ stays set and the same drag may still find another; a
    // busy neighbour, below, ends the drag.
    if (touched == nullptr || target == nullptr) return;

    dragging_ = false;
    if (!touched->isIdle() || !target->isIdle()) return;
    if (touched->isSpecial() || target->isSpecial()) {
        board_.specials().startSpecialBlock(*touched, *target);
    } else {
        board_.matcher().swap(*touched, *target);
    }
}

void BoardInput::useItem(Block& block) {
    BoardListener& battle = board_.listener();
    battle.addUseItemCount();
    battle.updateComboTime();

    // Item and position are read first, because the block is removed at the end.
    const BlockItem item = block.item();
    const Vec2 position = block.sprite().position();
    log("아이탬 사용!  {} {} : ", static_cast<int>(item.type), item.level);
    SoundManager::getInstance().playEffect("sound/game/item/game_item_use.mp3");
    battle.useItem({.type = item.type, .value = battle.getItemDuration(item.type, item.level), .level = item.level},
                   position);
    playItemUseEffect(board_.layer(), position, item.level);
    block.removeBlock();
}
