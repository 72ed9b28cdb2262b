#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "battle/board/BlockGrid.h"
#include "battle/board/BoardListener.h"
#include "battle/board/rules/BlockDealer.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class AttackFlights;
class BoardHint;
class BoardInput;
class MatchResolver;
class SpecialBlocks;

enum class BoardCreationState {
    /// The next update drops the whole board.
    Build = 0,
    Running = 1,
    Stopped = 10,
};

/// The 7 x 7 swap-and-match puzzle of one battle. It keeps itself filled and reports every match to its listener.
class Board : public engine::Layer {
public:
    struct AttackStackInfo {
        bool isCross = false;
        BlockKind kind = BlockKind::None;
        int count = 0;
    };

    Board();
    ~Board() override;
    static engine::Ref<Board> create() { return engine::makeRef<Board>(); }
    /// A scene that holds nothing but a board.
    static engine::Ref<engine::Scene> scene();

    /// Adds the board to `layer`, which also gets its blocks and effects. It stays stopped until told to build.
    void initBoard(engine::Node& layer, BoardListener& listener);
    void setBoardCreationState(BoardCreationState state) { boardCreationState_ = state; }
    using Layer::update;
    /// To be called in every frame.
    void update();

    // Input, in the layer's space.

    void touchStart(engine::Vec2 point);
    void checkCanMove(engine::Vec2 point);
    void touchEnd();
    /// Forgets the touched block.
    void clearBlock();

    // Blocks.

    Block* getBlock(int column, int row) const { return grid_.at({column, row}); }
    bool isBlock(int column, int row) const { return getBlock(column, row) != nullptr; }
    /// Up to `count` idle blocks, no two in one row or column.
    std::vector<Block*> getRandomBlock(int count) const;
    /// A random colour block pulls a face for a moment.
    void emotionBlock();

    // Layouts.

    void shuffleBlock();
    /// The next blocks are `kinds`; see scriptedLayout.
    void shuffleBlockCustom(std::span<const BlockKind> kinds);
    /// Empties the board, and cancels whatever was about to happen on it.
    void removeAllBlock();
    /// Empties the board and drops the next layout. Refill stops until the creation state is set to Running.
    void tutorialShuffleBlock();
    /// The reshuffle of a board without a move.
    void noMatchBlock();

    // Hints, special blocks and items.

    /// Starts the hints of a new battle.
    void scheduleFirstHint();
    void showHint();
    int getHintX() const;
    int getHintY() const;
    /// Turns a random idle block into a special block.
    void setSpecialBlock();
    /// Explodes every idle block of this block's kind. Takes null.
    void specialMatchEffect(const Block* block);
    /// Adds `icon` to the layer and flies it to the fighter that the item is meant for, in 1.5 s.
    void createItemMoveAnimation(const ItemInfo& info, const engine::Ref<engine::Node>& icon, engine::Vec2 from);

    // For the blocks and the board's own collaborators.

    /// Pops every run on the board.
    void checkBlockGroup();
    /// Reports a run, or one explosion, as an attack.
    void addattackStack(const AttackStackInfo& info) const;
    /// Calls back after `seconds`, unless the board has been emptied by then.
    void later(float seconds, std::function<void()> callback);
    /// Whether blocks fall and matches are removed.
    bool isWorking() const;
    bool takesTouches() const { return touchEnabled_; }
    BlockGrid& grid() { return grid_; }
    const BlockGrid& grid() const { return grid_; }
    engine::Node& layer() const { return *parent(); }
    BoardListener& listener() const { return *listener_; }
    MatchResolver& matcher() const { return *matcher_; }
    SpecialBlocks& specials() const { return *specials_; }
    BoardHint& hint() const { return *hint_; }
    AttackFlights& flights() const { return *flights_; }

private:
    Block& dropBlock(int column, int startRow, BlockKind kind);
    void createAllBlocks();
    void createBlock(int column);
    void shakeBlock();
    /// The last step of a reshuffle.
    void clearSprite() { touchEnabled_ = true; }

    engine::Weak<BoardListener> listener_;
    BlockGrid grid_;
    BlockDealer dealer_;
    std::unique_ptr<BoardInput> input_;
    std::unique_ptr<MatchResolver> matcher_;
    std::unique_ptr<SpecialBlocks> specials_;
    std::unique_ptr<BoardHint> hint_;
    std::unique_ptr<AttackFlights> flights_;
    BoardCreationState boardCreationState_ = BoardCreationState::Stopped;
    bool allCreated_ = false;
    bool touchEnabled_ = true;
};
