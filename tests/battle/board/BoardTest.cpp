/*
 * Plays a real board inside a BoardArena, frame by frame, and reads the outcome from the board's
 * grid, its sprites and the arena's notes. Most tests draw a starting board, let it land, act
 * through touches or direct calls, and then run a measured time. Those times matter: they stop
 * between the steps of a swap, pop, fall, thaw or reshuffle, so a change to the board's timing can
 * break a test whose rules still hold.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/StageTest.h"
#include "battle/board/BoardArena.h"
#include "battle/board/BoardPicture.h"
#include "battle/board/effects/BladeTrail.h"
#include "battle/board/rules/ScriptedLayouts.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "support/BoardBot.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Long enough for a swap to pop and report, too short for the refills to land.
constexpr float kSwapAndPop = 0.5F;

class BoardTest : public StageTest {
protected:
    // Replaces whatever the last case left behind, then allows 1.1 seconds for the new blocks to
    // land. The sequence lists the 49 cells in kAllCells order, followed by the waiting row.
    void build(const std::vector<BlockKind>& sequence) {
        board_.removeAllBlock();
        board_.shuffleBlockCustom(sequence);
        board_.setBoardCreationState(BoardCreationState::Build);
        run(1.1F);
        ASSERT_TRUE(board_.grid().isSettled());
    }

    /// The waiting row, which drops in first, carries on the picture's background pattern.
    void build(const KindGrid& grid) {
        std::vector<BlockKind> sequence;
        for (const Cell cell : kAllCells) sequence.push_back(grid.at(cell));
        for (int column = 0; column < kBoardSize; ++column) sequence.push_back(boardOf({}).at({column, 1}));
        build(sequence);
    }

    Block& block(Cell cell) { return *board_.grid().at(cell); }
    std::string image(Cell cell) { return block(cell).sprite().describe().image; }
    KindGrid kinds() const { return board_.grid().kinds(); }

    // Looks at the arena's direct children alone; nodes nested deeper are not counted.
    template <class T>
    int countOnStage() const {
        const auto& nodes = arena_.children();
        return std::count_if(nodes.begin(), nodes.end(), [](auto& node) { return dynamic_cast<T*>(node.get()); });
    }

    // The arena is declared before board_, which is bound to the board inside it.
    BoardArena& arena_ = *stage().addChild(makeRef<BoardArena>());
    Board& board_ = *arena_.board;
};

TEST_F(BoardTest, TheScriptedLayoutsLandExactlyAsWritten) {
    arena_.state = GameState::Tutorial;
    for (int number = 0; number < kScriptedLayoutCount; ++number) {
        const auto layout = scriptedLayout(number);
        // 49 cells, the seven blocks of the waiting row and seven more.
        ASSERT_EQ(layout.size(), 63U);
        board_.shuffleBlockCustom(layout);
        board_.tutorialShuffleBlock();
        run(1);
        board_.setBoardCreationState(BoardCreationState::Running);
        run(1);
        EXPECT_EQ(kinds(), gridOf(layout)) << number;
        for (int column = 0; column < kBoardSize; ++column) {
            EXPECT_EQ(block({column, kWaitingRow}).kind(), layout[49 + column]);
        }
    }
    // Had a layout landed with a run already in it, a combo would have been noted.
    EXPECT_THAT(arena_.combos, IsEmpty());
}

TEST_F(BoardTest, ADragMakesARunWhoseFallMakesAnother) {
    // The drag puts the third box at (0, 1), making a run over rows 1 to 3 centred on row 2. Once
    // it pops, the reds from rows 4 and 5 fall three rows to join the one at row 0, a run centred
    // on row 1.
    build(boardOf({"r....", "r....", "x....", "x....", ".x...", "r...."}));
    BoardBot::drag({{1, 1}, {0, 1}});
    run(kSwapAndPop);
    EXPECT_THAT(arena_.combos, ElementsAre(BoardArena::Combo{{0, 2}, 3}));
    EXPECT_THAT(arena_.attacks, IsEmpty()) << "item boxes make no attack";

    run(0.8F);
    // Picking entries by index leaves room for further matches among the refills.
    EXPECT_EQ(arena_.combos.at(1), (BoardArena::Combo{{0, 1}, 3}));
    EXPECT_EQ(arena_.attacks.at(0), 0);

    arena_.state = GameState::Tutorial;
    run(8);
    EXPECT_TRUE(board_.grid().isSettled());
    // 49 blocks on the board and seven waiting above it.
    EXPECT_EQ(countOnStage<Sprite>(), 56) << "every effect has gone";
    EXPECT_EQ(countOnStage<BladeTrail>(), 0);
}

TEST_F(BoardTest, ASwapThatMakesNoRunComesBack) {
    const KindGrid start = boardOf({"rr.r"});
    build(start);
    // The background gives these two cells different kinds, 1 and 3, so the swap shows in the grid
    // while it lasts.
    BoardBot::drag({{4, 4}, {4, 5}});
    run(0.2F);
    EXPECT_NE(kinds(), start);
    run(0.3F);
    EXPECT_EQ(kinds(), start);
    EXPECT_TRUE(board_.grid().isSettled());
    EXPECT_EQ(block({4, 4}).sprite().position(), cellCenter({4, 4}));
    EXPECT_THAT(arena_.combos, IsEmpty());
}

TEST_F(BoardTest, OnlyALongEnoughDragThatStaysOnTheBoardSwaps) {
    struct Case {
        Cell from;
        Vec2 drag;
        bool swaps;
    };
    // To the right, 10.9 is too short and 11 is enough. Drags off the bottom, up into the waiting
    // row or starting in that row do nothing, and from the first column a drag of 50 upwards swaps
    // with 9 to the left but not with 10.
    const Case cases[]{{{3, 3}, {10.9, 0}, false}, {{3, 3}, {11, 0}, true},  {{3, 6}, {0, 50}, false},
                       {{0, 3}, {-10, 50}, false}, {{0, 3}, {-9, 50}, true}, {{6, 0}, {0, -50}, false},
                       {{6, 0}, {-50, 0}, true},   {{3, 7}, {0, -50}, false}};
    build(boardOf({"rr.r"}));
    for (const Case& test : cases) {
        auto& touches = TouchDispatcher::get();
        touches.touchBegan(cellCenter(test.from));
        touches.touchMoved(cellCenter(test.from) + test.drag);
        // Checked before the finger lifts, because the swap starts on the move and not on the
        // release.
        EXPECT_EQ(!board_.grid().isSettled(), test.swaps) << testing::PrintToString(test.from) << test.drag.x;
        touches.touchEnded(cellCenter(test.from) + test.drag);
        // Gives a swap without a run time to come back, since the board is built once for all
        // cases.
        run(0.5F);
    }
}

TEST_F(BoardTest, ARunOfFourLeavesAnItemThatATapUses) {
    // Bringing the red at (2, 1) down one row completes four in a row, which earns attack 5 and a
    // level 1 item where it landed.
    build(boardOf({"..r.", "rr.r"}));
    auto& touches = TouchDispatcher::get();
    touches.touchBegan(cellCenter({2, 1}));
    EXPECT_EQ(image({2, 1}), "gameBlock/red_touch.png");
    touches.touchMoved(cellCenter({2, 0}));
    run(kSwapAndPop);
    touches.touchEnded(cellCenter({2, 0}));
    EXPECT_THAT(arena_.attacks, ElementsAre(5));
    EXPECT_EQ(image({2, 0}), "itemBlock/heal_lv1.png") << "lifting the finger keeps the item's picture";

    // Tapping destroys the block, so it is watched through a weak reference that turns empty.
    const Weak<Block> item = &block({2, 0});
    BoardBot::tap({2, 0});
    run(0.1F);
    EXPECT_FALSE(item);
    EXPECT_EQ(arena_.itemsUsed, 1);
    ASSERT_EQ(arena_.items.size(), 1U);
    EXPECT_EQ(arena_.items[0].type, ItemKind::Heal);
    EXPECT_EQ(arena_.items[0].value, 10);
}

TEST_F(BoardTest, ACrossLeavesWhatItsSizeEarnsOnceThatIsUnlocked) {
    struct Case {
        std::string_view topRow;
        bool unlocked;
        std::string_view leaves;
    };
    const Case cases[]{
        {"....", true, "itemBlock/heal_lv2.png"}, {".r..", true, "itemBlock/crystal_skull.png"}, {".r..", false, ""}};
    for (const Case& test : cases) {
        arena_.unlocked = test.unlocked;
        arena_.attacks.clear();
        // The red dragged from (0, 2) to (1, 2) joins a row of three and a column. With a plain
        // top row the column holds three, 3 + 3 - 1 = 5 blocks; with a red there it holds four,
        // which makes six and earns the skull.
        build(boardOf({test.topRow, "r.rr", ".r..", ".r.."}));
        // Follows the dragged block itself, not the cell it started in.
        const Weak<Block> corner = &block({0, 2});
        BoardBot::drag({{0, 2}, {1, 2}});
        run(kSwapAndPop);
        EXPECT_THAT(arena_.attacks, ElementsAre(10));
        EXPECT_EQ(corner ? corner->sprite().describe().image : "", test.leaves);
        if (corner) EXPECT_EQ(corner->sprite().color(), kWhite);
    }
}

TEST_F(BoardTest, ASpecialBlockExplodesEveryBlockOfTheColourItIsSwappedWith) {
    arena_.state = GameState::Tutorial;
    build(boardOf({"r.....r", ".......", "..r...r", ".......", ".......", ".......", "......."}));
    block({2, 5}).setSpecialBlock();
    BoardBot::drag({{2, 5}, {2, 4}});
    run(0.25F);
    // The swap reports 6, and by now the first of the four reds has added its 0. The other three
    // follow by 0.7 seconds.
    EXPECT_THAT(arena_.attacks, ElementsAre(6, 0));
    EXPECT_EQ(arena_.tutorialEvents, 1);
    run(0.45F);
    EXPECT_THAT(arena_.attacks, ElementsAre(6, 0, 0, 0, 0));
}

TEST_F(BoardTest, ASpecialBlockDoesNotSwapWithAnItem) {
    // The special block is next to the item at (0, 1); a refused swap leaves the board settled
    // straight after the drag.
    build(boardOf({"*", "rr.r"}));
    block({1, 1}).setSpecialBlock();
    BoardBot::drag({{1, 1}, {0, 1}});
    EXPECT_TRUE(board_.grid().isSettled());
}

TEST_F(BoardTest, ABombThatIsItsOwnVictimGoesOnlyOnce) {
    // The item sits at (3, 3), the very cell at which the arena aims a bomb, so its blast includes
    // itself.
    build(boardOf({"...*", "....", "....", "rr.r"}));
    BoardBot::tap({3, 3});
    run(0.35F);
    EXPECT_THAT(arena_.attacks, IsEmpty());
}

TEST_F(BoardTest, AFrozenBlockHangsOverAGapAndMatchesOnlyOnceItHasThawed) {
    arena_.state = GameState::Tutorial;
    // Red is frozen at row 3, with an item under it and two reds at the bottom. Removing that item
    // opens a gap at row 2, which the block can fill only after thawing; it then completes the
    // column of three.
    build(boardOf({"*", ".", "r", "*", "r", "r"}));
    Block& frozen = block({0, 3});
    frozen.freezeBlock();
    block({0, 2}).removeBlock();
    block({0, 5}).removeBlock();
    run(3.3F);
    EXPECT_EQ(frozen.state(), BlockState::Locked);
    EXPECT_EQ(frozen.sprite().position(), cellCenter({0, 3}));
    EXPECT_THAT(arena_.combos, IsEmpty());
    run(0.8F);
    EXPECT_EQ(arena_.attacks.at(0), 0);
}

TEST_F(BoardTest, AFreezeTakesAtMostOneBlockOfEachRowAndColumn) {
    build(boardOf({"rr.r"}));
    std::set<int> columns;
    std::set<int> rows;
    const auto chosen = board_.getRandomBlock(8);
    for (const Block* block : chosen) {
        // insert reports false in second when the value is already there, so a repeated row or
        // column fails.
        EXPECT_TRUE(columns.insert(block->cell().column).second && rows.insert(block->cell().row).second);
    }
    // Eight are asked for, yet a 7 by 7 board has room for seven at most under this rule, and six
    // is accepted.
    EXPECT_GE(chosen.size(), 6U);
    EXPECT_EQ(board_.getRandomBlock(3).size(), 3U);
}

TEST_F(BoardTest, TheHintPulsesABlockThatCanStillBeDragged) {
    build(boardOf({"rr.r"}));
    run(1.2F);
    EXPECT_GT(block({3, 0}).sprite().scaleX(), 1);
    // The drag begins while the block is still enlarged by the hint.
    BoardBot::drag({{3, 0}, {2, 0}});
    run(kSwapAndPop);
    EXPECT_THAT(arena_.attacks, ElementsAre(0));
}

TEST_F(BoardTest, ADeadBoardIsReshuffledAndItsItemsComeBack) {
    // It settles during the countdown, as the opening board does.
    arena_.state = GameState::Countdown;
    // The bare background has no move, so this board is dead from the start.
    build(boardOf({}));
    block({0, 0}).setItemBlock({ItemKind::Freeze, 2});
    block({6, 6}).setSpecialBlock();
    arena_.state = GameState::Playing;
    board_.scheduleFirstHint();
    run(2.5F + 1);
    // By now the old blocks have left the grid and the new ones have not filled it; touches are
    // refused meanwhile.
    EXPECT_EQ(kinds(), KindGrid());
    EXPECT_FALSE(board_.takesTouches());

    run(1.8F);
    EXPECT_TRUE(board_.takesTouches());
    std::vector<BlockItem> items;
    for (const Cell cell : kAllCells) {
        if (block(cell).isItem()) items.push_back(block(cell).item());
    }
    // Items may land anywhere, so all cells are searched. The special block returns as a default
    // BlockItem.
    EXPECT_THAT(items, testing::UnorderedElementsAre(BlockItem{ItemKind::Freeze, 2}, BlockItem{}));
}

TEST_F(BoardTest, EmptyingTheBoardCancelsWhatWasUnderWay) {
    // Each entry looks up its block when called, so it acts on the board just built and not on one
    // already emptied.
    const std::function<void()> beginnings[]{
        [&] { board_.tutorialShuffleBlock(); },    [&] { board_.noMatchBlock(); },
        [&] { BoardBot::drag({{3, 0}, {2, 0}}); }, [&] { board_.specialMatchEffect(&block({0, 0})); },
        [&] { block({0, 0}).freezeBlock(); },
    };
    for (const auto& begin : beginnings) {
        build(boardOf({"rr.r"}));
        begin();
        run(0.2F);
        board_.removeAllBlock();
        // Long enough for a leftover timer or animation to add sprites or report an attack, had
        // one survived.
        run(1.5F);
        EXPECT_EQ(countOnStage<Sprite>(), 0);
        EXPECT_TRUE(board_.takesTouches());
    }
    EXPECT_THAT(arena_.attacks, IsEmpty());
}

TEST_F(BoardTest, AMatchStaysOnTheBoardWhenTheBattleEndsDuringItsPop) {
    build(boardOf({"rr.r"}));
    BoardBot::drag({{3, 0}, {2, 0}});
    // The run is popping but has not been reported yet.
    run(0.2F);
    arena_.state = GameState::Ended;
    run(1);
    EXPECT_EQ(block({0, 0}).state(), BlockState::Locked);
    EXPECT_THAT(arena_.attacks, IsEmpty());
}

TEST_F(BoardTest, TheMirrorTutorialHandsOutAMirrorWithEveryTenthRefill) {
    arena_.tutorial = 2;
    build(boardOf({"rr.r"}));
    for (int column = 0; column < kBoardSize; ++column) {
        const Block& waiting = block({column, kWaitingRow});
        // Waiting blocks continue the sequence at 49, so column 1 holds number 50, the only
        // multiple of ten in that row.
        EXPECT_EQ(waiting.isItem() && waiting.item().type == ItemKind::Mirror, 49 + column == 50);
    }
}

TEST_F(BoardTest, AnItemReachesItsFighterInASecondAndAHalf) {
    for (const ItemKind type : {ItemKind::Smoke, ItemKind::Freeze, ItemKind::Electric}) {
        const auto icon = Node::create();
        const std::size_t before = arena_.children().size();
        board_.createItemMoveAnimation({.isMine = true, .type = type}, icon, {300, 300});
        run(1.55F);
        EXPECT_LT((icon->position() - arena_.getCharacterCenterPoint(true)).length(), 0.1F);
        run(0.2F);
        // The count was taken before the icon was added, so one extra child means the flight's
        // effects have gone.
        EXPECT_EQ(arena_.children().size(), before + 1) << "only the icon is left";
    }
}

}  // namespace
