/*
 * Drives one block from its drop to its landing and keeps its cell, state and sprite in step.
 * makeBlock registers the block with the grid and calls downBlock, which picks a target row and
 * starts a timed move; the move ends in stopDownBlockMove, which settles the row and asks the
 * board for a match search. In between, update starts a new fall when the support is gone and cuts
 * a fall short when it has run into another block. initWithGame has to come first, since the other
 * steps use the board and the sprite that it sets.
 */
#include "battle/board/Block.h"

#include "battle/board/Board.h"
#include "battle/board/effects/BlockEffects.h"
#include "core/sound/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr int kSpriteZ = 10;
constexpr int kFallTag = 1000;
/// A fall from the waiting row to the bottom takes this long.
constexpr float kFullFallSeconds = 0.6F;
constexpr float kSearchDelay = 0.1F;
constexpr float kFreezeSeconds = 3.4F;
constexpr std::string_view kCrystalSkull = "itemBlock/crystal_skull.png";

}  // namespace

Block::Block() = default;
Block::~Block() = default;

std::string_view Block::getBlockName(int kind) {
    constexpr std::string_view kNames[kColorCount]{"red", "green", "blue", "yellow", "purple"};
    return kind < 0 ? "" : kNames[kind % kColorCount];
}

std::string Block::getBlockFileName(int kind) {
    return fmt::format("gameBlock/{}.png", getBlockName(kind));
}

std::string Block::getItemFileName(BlockItem item) {
    constexpr std::string_view kNames[]{"smoke", "freeze", "electric", "heal", "mirror", "shield"};
    if (item.type < ItemKind::Smoke || item.type > ItemKind::Shield || item.level < 1 || item.level > 3) return {};
    // Relies on the item numbers running without a gap from Smoke to Shield. A freeze is 11 - 10 =
    // 1, so at level 2 it gives "itemBlock/freeze_lv2.png".
    const int index = static_cast<int>(item.type) - static_cast<int>(ItemKind::Smoke);
    return fmt::format("itemBlock/{}_lv{}.png", kNames[index], item.level);
}

void Block::initWithGame(Node& layer, Board& board) {
    board_ = &board;
    // The block and its sprite are separate children of the layer, which is why removeBlock has to
    // detach each of them.
    layer.addChild(Ref<Block>(this));
    sprite_ = Sprite::create();
    sprite_->setContentSize({kCellSize, kCellSize});
    layer.addChild(sprite_, kSpriteZ);
}

void Block::makeBlock(Vec2 point, int column, BlockKind kind) {
    // Set before the grid's add, which files the block by its cell's column.
    cell_.column = column;
    kind_ = kind;
    sprite_->setPosition(point);
    board_->grid().add(*this);
    // downBlock changes the picture of colour blocks only, so the other kinds get theirs here.
    showImage("");
    downBlock();
}

void Block::removeBlock() {
    if (ice_) ice_->removeFromParent();
    sprite_->removeFromParent();
    removeFromParent();
    // Comes last: the grid's reference keeps the block alive while the nodes above are detached.
    board_->grid().remove(*this);
}

void Block::setBlockColor(BlockKind kind) {
    kind_ = kind;
    isItem_ = false;
    showImage("");
}

void Block::setItemBlock(BlockItem item) {
    log("XX?? type : {}, level : {}", static_cast<int>(item.type), item.level);
    becomeItem(item, true);
}

void Block::setSpecialBlock() {
    becomeItem({ItemKind::SpecialBomb, 1}, false);
}

void Block::becomeItem(BlockItem item, bool isItem) {
    kind_ = BlockKind::Item;
    item_ = item;
    isItem_ = isItem;
    // A falling block stays Falling so that its move can still end in a normal landing. Any other
    // state, Locked included, becomes Idle.
    if (state_ != BlockState::Falling) state_ = BlockState::Idle;
    sprite_->setColor(kWhite);
    showImage("");
}

void Block::setDefaultImage() {
    if (state_ != BlockState::Locked) showImage("");
}

void Block::setTouchImage() {
    showImage("_touch");
}

void Block::setPopImage() {
    showImage("_pop");
}

void Block::setEmotionImage() {
    showImage("_emotion");
}

void Block::showImage(std::string_view mood) {
    if (kind_ == BlockKind::Item) {
        const std::string image = getItemFileName(item_);
        sprite_->setTexture(image.empty() ? kCrystalSkull : image);
    } else {
        const std::string_view name = isColor(kind_) ? getBlockName(static_cast<int>(kind_)) : "itembox";
        sprite_->setTexture(fmt::format("gameBlock/{}{}.png", name, mood));
    }
}

void Block::update() {
    if (state_ == BlockState::Idle) {
        if (cell_.row > 0 && support() == nullptr) downBlock();
    } else if (state_ == BlockState::Falling) {
        repairOverlap();
    }
}

void Block::downBlock() {
    const float from = y();
    // The target row is the number of blocks in the column that are lower right now, falling ones
    // included: with two below, it is row 2.
    cell_.row = 0;
    for (const auto& other : board_->grid().column(cell_.column)) {
        if (other->y() < from) ++cell_.row;
    }
    state_ = BlockState::Falling;
    if (isColor(kind_)) showImage("_down");

    const float height = from - kCellSize * static_cast<float>(cell_.row);
    // The time is proportional to the height, so half the height of the waiting row takes 0.3 s.
    // The clamp keeps a block that is already below its target from getting a negative duration.
    const float seconds = kFullFallSeconds * std::max(height, 0.0F) / rowCenterY(kWaitingRow);
    sprite_->runAction(act::sequence({act::eased(ease::in(2), act::moveTo(seconds, cellCenter(cell_))),
                                      act::call([this] { stopDownBlockMove(); })}),
                       kFallTag);
}

float Block::y() const {
    return sprite_->position().y;
}

bool Block::isUnderChangeBlock(const Block& other) const {
    // A swapping block is judged by its cell and not by its sprite, which may be anywhere between
    // two cells.
    return other.state_ == BlockState::Swapping && rowCenterY(other.cell_.row) >= y() - kCellSize;
}

bool Block::restsOn(const Block& other) const {
    // A falling block holds nothing up, so a whole stack can drop together.
    if (&other == this || other.state_ == BlockState::Falling) return false;
    const float gap = y() - other.y();
    return gap >= 0 && (other.state_ == BlockState::Swapping ? isUnderChangeBlock(other) : gap <= kCellSize);
}

Block* Block::support() const {
    for (const auto& other : board_->grid().column(cell_.column)) {
        if (restsOn(*other)) return other.get();
    }
    return nullptr;
}

void Block::repairOverlap() {
    // The floor is tested first, so a block that has reached the bottom lands in row 0 whatever
    // else it touches.
    if (y() <= rowCenterY(0)) {
        stopBlockMove(0);
    } else if (Block* lower = support()) {
        separateFrom(*lower);
    }
}

void Block::separateFrom(Block& lower) {
    // A frozen, popping or swapping block is busy with something that a stop would cut short.
    if (!lower.isIdle()) {
        stopBlockMove(lower.cell_.row + 1);
        return;
    }
    const int floor = getPositionToFloor(y());
    const int lowerFloor = getPositionToFloor(lower.y());
    log("만약 멈춰야할 자리에 이미 블럭이 있다면 {}- {} {}({}) : {}- {} {}({}) - {:f} : {:f}", static_cast<int>(kind_),
        cell_.column, cell_.row, floor, static_cast<int>(lower.kind_), lower.cell_.column, lower.cell_.row, lowerFloor,
        y(), lower.y());
    // The block has sunk below the row that it set out for, so it stops in the row where it is
    // now.
    if (cell_.row > floor) {
        log("스톱!");
        stopBlockMove(floor);
    } else if (floor != lowerFloor) {
        // The two are in different rows already, and each settles where its sprite is.
        log("?\?!");
        stopBlockMove(floor);
        lower.stopBlockMove(lowerFloor);
    } else if (cell_.row == lower.cell_.row) {
        log("위치 같음!");
        // The other block has to move up first. If both have row 2, it goes to 3 and leaves 2
        // free; in the reverse order this block would find 2 taken and land in 3, and the other
        // would end in 4.
        lower.stopBlockMove(cell_.row + 1);
        stopBlockMove(cell_.row);
    } else {
        log("원래 위치는 다름");
        stopBlockMove(cell_.row);
        lower.stopBlockMove(lower.cell_.row);
    }
}

void Block::stopBlockMove(int row) {
    // Without this the old move would go on after the stop and land the block a second time.
    stopMoving();
    cell_.row = row;
    stopDownBlockMove();
}

void Block::stopMoving() {
    sprite_->stopAllActions();
    sprite_->setScale(1);
}

void Block::stopDownBlockMove() {
    // Falling blocks can overtake each other, so the row that this one set out for may be taken by now.
    while (isRowTaken(cell_.row)) ++cell_.row;
    sprite_->setPosition(cellCenter(cell_));
    state_ = BlockState::Idle;
    setDefaultImage();
    // The callback holds the board and not the block, which may be gone by then. Going through
    // later also means that emptying the board cancels the search.
    board_->later(kSearchDelay, [board = board_.get()] { board->checkBlockGroup(); });
}

bool Block::isRowTaken(int row) const {
    const auto& column = board_->grid().column(cell_.column);
    return std::any_of(column.begin(), column.end(), [&](const auto& other) {
        // Falling blocks are left out because their row is only a target; they look for a free row
        // when they land themselves.
        return other != this && other->state_ != BlockState::Falling && other->cell_.row == row;
    });
}

void Block::freezeBlock() {
    // Locked keeps the block out of idleKinds, and its own update does nothing until endfreeze.
    state_ = BlockState::Locked;
    ice_ = playIce(*parent(), sprite_->position(), kFreezeSeconds);
    runAfter(kFreezeSeconds, [this] { endfreeze(); });
}

void Block::endfreeze() {
    SoundManager::getInstance().playEffect("sound/game/item/game_item_freeze_end.mp3");
    // Has to precede setDefaultImage, which ignores a locked block.
    state_ = BlockState::Idle;
    setDefaultImage();
    board_->checkBlockGroup();
}
