/*
 * Tests the board's rules on plain grids of kinds, with no stage, sprites or frames. Drawn boards
 * go straight into the match search, while dealt boards are compared with BoardBot's own search
 * for runs and moves, which serves as the second opinion. The scripted tutorial layouts are
 * checked by making their intended move by hand and searching the result.
 */
#include <gmock/gmock.h>

#include "battle/board/BoardPicture.h"
#include "battle/board/rules/BlockDealer.h"
#include "battle/board/rules/Hints.h"
#include "battle/board/rules/Matches.h"
#include "battle/board/rules/ScriptedLayouts.h"
#include "core/random/Random.h"
#include "support/BoardBot.h"

namespace {

// Draws one block per cell in kAllCells order, which moves the dealer on by 49 places in its
// sequence.
KindGrid dealBoard(BlockDealer& dealer) {
    KindGrid grid;
    for (const Cell cell : kAllCells) grid.set(cell, dealer.next().kind);
    return grid;
}

// A straight run is centred on its length halved and rounded down: four in a column give row 2,
// seven in a row give column 3. A crossing shape is centred on the shared cell, which counts once,
// so a row of four and a column of three make 4 + 3 - 1 = 6 blocks. That size earns the special
// block in place of a levelled item.
TEST(MatchesTest, EachShapeEarnsItsAttackComboAndReward) {
    struct Case {
        std::vector<std::string_view> picture;
        AttackStackKind attack;
        int comboCount;
        Cell center;
        int itemLevel;
        bool special;
    };
    const Case cases[]{
        {{"rrr"}, 0, 3, {1, 0}, 0, false},
        {{"r", "r", "r", "r"}, 5, 4, {0, 2}, 1, false},
        {{"rrrrr"}, 10, 5, {2, 0}, 2, false},
        {{"rrrrrrr"}, 10, 7, {3, 0}, 2, false},
        {{"r..", "r..", "rrr"}, 10, 5, {0, 0}, 2, false},
        {{"rrr", ".r.", ".r."}, 10, 5, {1, 2}, 2, false},
        {{".r..", ".r..", "rrrr"}, 10, 6, {1, 0}, 0, true},
    };
    for (const Case& test : cases) {
        const KindGrid grid = boardOf(test.picture);
        SCOPED_TRACE(testing::PrintToString(grid));
        const Matches matches = findMatches(grid);
        ASSERT_EQ(matches.groups.size(), 1U);
        const MatchGroup& group = matches.groups[0];
        EXPECT_EQ(attackStackKind(group.kind, group.size(), group.isCross), test.attack);
        EXPECT_EQ(group.comboCount, test.comboCount);
        EXPECT_EQ(group.comboCenter, test.center);
        EXPECT_EQ(group.itemCell, test.center);
        EXPECT_EQ(group.itemLevel, test.itemLevel);
        EXPECT_EQ(matches.earnsSpecialBlock, test.special);
    }
}

TEST(MatchesTest, OnlyTheLastCrossingCountsAndItemsNeverMatch) {
    // Two L shapes have their corners at (0, 0) and (6, 0). The second is recorded as the
    // crossing, so the first loses its cross and its item level. The three items in the top row
    // add no group.
    const Matches matches = findMatches(boardOf({"***....", "r.....r", "r.....r", "rrr.rrr"}));
    ASSERT_EQ(matches.groups.size(), 2U);
    EXPECT_EQ(matches.crossing, (Cell{6, 0}));
    EXPECT_FALSE(matches.groups[0].isCross);
    EXPECT_EQ(matches.groups[0].itemLevel, 0);
    EXPECT_TRUE(matches.groups[1].isCross);
}

class DealtBoardTest : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so dealer_ outlives the singletons.
    void TearDown() override { engine::destroySingletons(); }

    BlockDealer dealer_;
};

TEST_F(DealtBoardTest, AHintIsFoundExactlyWhenThereIsAMoveAndIsPartOfOne) {
    int deadBoards = 0;
    for (int round = 0; round < 500; ++round) {
        dealer_.shuffle();
        // Items thin the board out until dead ones are common.
        for (int item = 0; item < round % 30; ++item) dealer_.saveItem({});
        dealer_.placeBlocks();
        const KindGrid grid = dealBoard(dealer_);
        ASSERT_FALSE(BoardBot::hasRun(grid)) << testing::PrintToString(grid);

        const auto moves = BoardBot::findMoves(grid);
        const auto hint = findHint(grid);
        // An empty hint equals no cell, so on a dead board this is false for each move and the
        // second assertion below still holds.
        const auto isHinted = [&](BoardBot::Move move) { return move.from == hint || move.to == hint; };
        ASSERT_EQ(hint.has_value(), !moves.empty()) << testing::PrintToString(grid);
        ASSERT_EQ(hint.has_value(), std::any_of(moves.begin(), moves.end(), isHinted)) << testing::PrintToString(grid);
        deadBoards += hint ? 0 : 1;
    }
    // Without enough dead boards the check for a missing hint would prove little.
    EXPECT_GT(deadBoards, 10);
}

TEST_F(DealtBoardTest, TheSequenceWrapsAndHasRoomForNoMoreItemsThanCells) {
    dealer_.shuffle();
    // 56 items are saved for 49 cells; the first 49 draws are items and the rest of the sequence
    // is not.
    for (int item = 0; item < 56; ++item) dealer_.saveItem({ItemKind::Heal, 2});
    dealer_.placeBlocks();
    for (int index = 0; index < BlockDealer::kSequenceLength; ++index) {
        EXPECT_EQ(dealer_.next().kind == BlockKind::Item, index < 49);
    }
    // One draw past the end starts again at index 0.
    EXPECT_EQ(dealer_.next().sequenceIndex, 0);
}

TEST(ScriptedLayoutsTest, EachTutorialsMoveMakesWhatItTeaches) {
    struct Case {
        int layout;
        BoardBot::Move move;
        int blocks;
    };
    const Case cases[]{{1, {{2, 3}, {3, 3}}, 3}, {2, {{2, 4}, {3, 4}}, 4}, {3, {{3, 5}, {3, 4}}, 5},
                       {4, {{3, 5}, {3, 4}}, 5}, {6, {{3, 5}, {3, 4}}, 5}, {9, {{2, 5}, {3, 5}}, 6}};
    for (const Case& test : cases) {
        KindGrid grid = gridOf(scriptedLayout(test.layout));
        // The swap is done on the grid itself, so the moved kind has to be kept before its cell is
        // overwritten.
        const BlockKind moved = grid.at(test.move.from);
        grid.set(test.move.from, grid.at(test.move.to));
        grid.set(test.move.to, moved);
        const Matches matches = findMatches(grid);
        ASSERT_FALSE(matches.empty()) << test.layout;
        // The layout may form other groups too; one of the taught size is enough.
        EXPECT_THAT(matches.groups, testing::Contains(testing::Field(&MatchGroup::comboCount, test.blocks)))
            << test.layout;
    }
}

}  // namespace
