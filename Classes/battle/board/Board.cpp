/*
 * Runs the board frame by frame and passes matching, input, hints, special blocks and attack
 * flights to helpers that each hold a reference to it. initBoard only prepares a layout; once the
 * state is set to Build, the next update drops all the blocks, and later updates move them and
 * refill the columns. A reshuffle empties the grid, pauses and drops the next layout, with
 * allCreated_ holding back the refill in between. Callbacks queued through later share one tag, so
 * emptying the board can cancel them together.
 */
#include "battle/board/Board.h"

#include "battle/board/BoardHint.h"
#include "battle/board/BoardInput.h"
#include "battle/board/MatchResolver.h"
#include "battle/board/SpecialBlocks.h"
#include "battle/board/effects/AttackFlights.h"
#include "battle/board/effects/BoardEffects.h"
#include "core/random/Random.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kLaterTag = 1;
/// A reshuffle leaves the board empty for this long, and takes no touches for as long again.
constexpr float kShufflePause = 0.8F;
constexpr int kMostRejectedDraws = 99;
/// This battle tutorial hands out a mirror with every tenth block.
constexpr int kMirrorTutorial = 2;
constexpr int kMirrorTutorialPeriod = 10;

}  // namespace

Board::Board()
    : input_(std::make_unique<BoardInput>(*this)),
      matcher_(std::make_unique<MatchResolver>(*this)),
      specials_(std::make_unique<SpecialBlocks>(*this)),
      hint_(std::make_unique<BoardHint>(*this)),
      flights_(std::make_unique<AttackFlights>(*this)) {}

Board::~Board() = default;

Ref<Scene> Board::scene() {
    auto scene = makeRef<Scene>();
    scene->addChild(create());
    return scene;
}

void Board::initBoard(Node& layer, BoardListener& listener) {
    listener_ = &listener;
    // Needed before any block is made, because layer() is the board's parent.
    layer.addChild(Ref<Board>(this));
    shuffleBlock();
    dealer_.placeBlocks();
    schedule("trails", 0, [this] { flights_->drawAttackStackMoveEffectMoved(); });
}

void Board::update() {
    if (boardCreationState_ == BoardCreationState::Stopped) return;
    if (boardCreationState_ == BoardCreationState::Build) {
        boardCreationState_ = BoardCreationState::Running;
        createAllBlocks();
        // The refill waits for the next frame, when the new blocks are already in the grid.
        return;
    }
    // allCreated_ is false from removeAllBlock until createAllBlocks. Without this test the pause
    // of a reshuffle would fill up with single blocks.
    if (!allCreated_ || !isWorking()) return;
    for (int column = 0; column < kBoardSize; ++column) {
        // The column can be walked directly because a block's update changes rows and states only;
        // the match search that a landing asks for comes later, outside this loop.
        for (const auto& block : grid_.column(column)) block->update();
        // At most one block per column and frame, and none while the last one is still above the
        // board.
        if (grid_.hasRoom(column)) createBlock(column);
    }
}

bool Board::isWorking() const {
    const GameState state = listener_->getState();
    return state == GameState::Countdown || isInPlay(state);
}

void Board::later(float seconds, std::function<void()> callback) {
    runAfter(seconds, std::move(callback), kLaterTag);
}

void Board::checkBlockGroup() {
    matcher_->checkBlockGroup();
}

void Board::addattackStack(const AttackStackInfo& info) const {
    listener_->addAttackStack(attackStackKind(info.kind, info.count, info.isCross));
}

void Board::touchStart(Vec2 point) {
    input_->touchStart(point);
}

void Board::checkCanMove(Vec2 point) {
    input_->checkCanMove(point);
}

void Board::touchEnd() {
    input_->touchEnd();
}

void Board::clearBlock() {
    input_->touchEnd();
}

Block& Board::dropBlock(int column, int startRow, BlockKind kind) {
    const auto block = makeRef<Block>();
    block->initWithGame(layer(), *this);
    // Starts half a cell above the centre of startRow. The block has to be initialised first, as
    // makeBlock uses its board and sprite.
    block->makeBlock(cellCenter({column, startRow}) + Vec2{0, kCellSize / 2}, column, kind);
    return *block;
}

void Board::createAllBlocks() {
    for (const Cell cell : kAllCells) {
        // The start rows are stacked above the board, so row 3 begins three cells higher than row
        // 0 and the layout comes down in order.
        Block& block = dropBlock(cell.column, kWaitingRow + cell.row, dealer_.next().kind);
        // Hands back the items that removeAllBlock saved, so that a reshuffle does not cost the
        // player any.
        if (block.kind() == BlockKind::Item) block.setItemBlock(dealer_.takeSavedItem());
    }
    allCreated_ = true;
}

void Board::createBlock(int column) {
    const BlockDealer::Deal deal = dealer_.next();
    Block& block = dropBlock(column, kWaitingRow, deal.kind);
    // In this tutorial the mirror replaces whatever was dealt: index 20 gives a mirror, 21 the
    // dealt kind.
    if (listener_->getBattleTutorial() == kMirrorTutorial && deal.sequenceIndex % kMirrorTutorialPeriod == 0) {
        block.setItemBlock({ItemKind::Mirror, Random::below(2) + 1});
    } else if (deal.kind == BlockKind::Item) {
        // A refill turns a dealt item into a special bomb, whereas createAllBlocks uses the saved
        // items.
        block.setItemBlock({ItemKind::SpecialBomb, 1});
    }
}

std::vector<Block*> Board::getRandomBlock(int count) const {
    std::vector<Block*> blocks;
    std::vector<Cell> accepted;
    for (int rejected = 0; static_cast<int>(blocks.size()) < count;) {
        const Cell cell = randomCell();
        const auto inLine = [cell](Cell other) { return other.column == cell.column || other.row == cell.row; };
        if (std::none_of(accepted.begin(), accepted.end(), inLine)) {
            rejected = 0;
            // The cell counts even if it holds no idle block, so its row and column are used up
            // and the result can be shorter than `count`.
            accepted.push_back(cell);
            if (Block* block = grid_.at(cell); block != nullptr && block->isIdle()) blocks.push_back(block);
        } else if (++rejected == kMostRejectedDraws) {
            log("breakCount over");
            break;
        }
    }
    return blocks;
}

void Board::emotionBlock() {
    Block* block = grid_.at(randomCell());
    if (listener_->getState() != GameState::Playing || block == nullptr) return;
    if (!block->isIdle() || !isColor(block->kind())) return;
    block->setEmotionImage();
    // The block may be matched before the face is due to end; setDefaultImage then leaves the
    // picture of the locked block alone.
    block->runAfter(0.4F + 0.3F * Random::unit(), [block] { block->setDefaultImage(); });
}

void Board::shuffleBlock() {
    dealer_.shuffle();
}

void Board::shuffleBlockCustom(std::span<const BlockKind> kinds) {
    dealer_.shuffle(kinds);
}

void Board::removeAllBlock() {
    // Drops pending match searches and also a pending shakeBlock or clearSprite from an earlier
    // reshuffle.
    stopActionsByTag(kLaterTag);
    hint_->cancel();
    clearBlock();
    allCreated_ = false;
    // The cancelled callbacks may include the clearSprite that would have allowed touches again,
    // so it is made up for here.
    touchEnabled_ = true;
    for (int column = 0; column < kBoardSize; ++column) {
        while (!grid_.column(column).empty()) {
            // A reference of its own keeps the block alive while removeBlock takes it out of the
            // layer and the grid.
            const Ref<Block> block = grid_.column(column).back();
            if (block->kind() == BlockKind::Item) dealer_.saveItem(block->item());
            block->removeBlock();
        }
    }
}

void Board::tutorialShuffleBlock() {
    // Stops update altogether, so the blocks dropped by shakeBlock get no support checks or refill
    // until the state is Running again.
    boardCreationState_ = BoardCreationState::Stopped;
    removeAllBlock();
    later(kShufflePause, [this] { shakeBlock(); });
}

void Board::noMatchBlock() {
    log("noMatchBlock");
    playShuffleSign(layer());
    shuffleBlock();
    removeAllBlock();
    // Has to follow removeAllBlock, which turns touches on. The same goes for the callback below,
    // which that call would cancel.
    touchEnabled_ = false;
    later(kShufflePause, [this] { shakeBlock(); });
}

void Board::shakeBlock() {
    dealer_.placeBlocks();
    createAllBlocks();
    // Touches return 0.8 s after the drop, or 1.6 s after the reshuffle began.
    later(kShufflePause, [this] { clearSprite(); });
}

void Board::scheduleFirstHint() {
    hint_->scheduleFirstHint();
}

void Board::showHint() {
    hint_->showHint();
}

int Board::getHintX() const {
    return hint_->cell().column;
}

int Board::getHintY() const {
    return hint_->cell().row;
}

void Board::setSpecialBlock() {
    for (Block* block : getRandomBlock(1)) {
        // The change is deferred, so the block is tested again when it comes: by then it may have
        // been matched, have started to fall or have become special.
        block->runAfter(0, [this, block] {
            if (block->isIdle() && !block->isSpecial()) specials_->createSpecialBlock(*block);
        });
    }
}

void Board::specialMatchEffect(const Block* block) {
    specials_->specialMatchEffect(block);
}

void Board::createItemMoveAnimation(const ItemInfo& info, const Ref<Node>& icon, Vec2 from) {
    // isMine picks the fighter that the item acts on, so an attack item flies to its target and
    // any other to its owner.
    playItemFlight(layer(), info.type, icon, from, listener_->getCharacterCenterPoint(info.isMine));
}
