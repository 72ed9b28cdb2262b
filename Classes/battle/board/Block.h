#pragma once

#include <string>
#include <string_view>

#include "battle/board/rules/BlockKind.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class Board;

/// A block's state is the board's only lock: searches, swaps and falls all go by it.
enum class BlockState {
    Idle,
    Falling,
    Swapping,
    /// Matched, frozen or about to explode. It holds up the blocks above it, even over a gap.
    Locked,
};

/// One piece of the board. The board makes, matches and removes it; it falls and lands by itself.
class Block : public engine::Node {
public:
    Block();
    ~Block() override;

    /// "red" to "purple", by the kind modulo 5; empty for a negative kind.
    static std::string_view getBlockName(int kind);
    static std::string getBlockFileName(int kind);
    /// Empty for the special bomb, which shows the crystal skull, and for a level outside 1 to 3.
    static std::string getItemFileName(BlockItem item);

    void initWithGame(engine::Node& layer, Board& board);
    /// Joins the column at `point` and starts to fall.
    void makeBlock(engine::Vec2 point, int column, BlockKind kind);
    void removeBlock();

    /// While it falls, the cell that it is heading for.
    Cell cell() const { return cell_; }
    void setCell(Cell cell) { cell_ = cell; }
    BlockState state() const { return state_; }
    void setState(BlockState state) { state_ = state; }
    bool isIdle() const { return state_ == BlockState::Idle; }
    engine::Sprite& sprite() const { return *sprite_; }

    BlockKind kind() const { return kind_; }
    /// Used by a tap.
    bool isItem() const { return isItem_; }
    /// Set off by a swap.
    bool isSpecial() const { return kind_ == BlockKind::Item && !isItem_; }
    BlockItem item() const { return item_; }
    void setBlockColor(BlockKind kind);
    void setItemBlock(BlockItem item);
    void setSpecialBlock();

    /// Does nothing while the block is locked.
    void setDefaultImage();
    void setTouchImage();
    void setPopImage();
    void setEmotionImage();

    using Node::update;
    /// Starts a fall when nothing holds the block up, and ends one that has run into another block.
    void update();
    void downBlock();
    /// Cancels the sprite's moves and its hint pulse.
    void stopMoving();
    void freezeBlock();
    void endfreeze();

private:
    float y() const;
    void showImage(std::string_view mood);
    void becomeItem(BlockItem item, bool isItem);
    bool isUnderChangeBlock(const Block& other) const;
    bool restsOn(const Block& other) const;
    /// The block that this one stands on or has run into, or null.
    Block* support() const;
    void repairOverlap();
    void separateFrom(Block& lower);
    void stopBlockMove(int row);
    void stopDownBlockMove();
    bool isRowTaken(int row) const;

    engine::Weak<Board> board_;
    engine::Ref<engine::Sprite> sprite_;
    engine::Weak<engine::Node> ice_;
    Cell cell_;
    BlockState state_ = BlockState::Idle;
    BlockKind kind_ = BlockKind::Red;
    BlockItem item_;
    bool isItem_ = false;
};
