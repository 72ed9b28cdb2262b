#include <gtest/gtest.h>

#include <random>

#include "battle/StageTest.h"
#include "battle/board/BoardArena.h"
#include "battle/board/BoardPicture.h"
#include "core/random/Random.h"
#include "engine/render/Sprite.h"
#include "support/BoardBot.h"

namespace {

constexpr int kBoards = 200;
constexpr int kBatches = 8;
constexpr float kBattleSeconds = 99;
/// No cascade, freeze or reshuffle keeps an untouched board busy for this long.
constexpr float kLongestUnrest = 30;

/// A restless player: bursts of moves, blind drags, item taps and freezes, each followed by a wait for the board.
class BoardSoakTest : public StageTest, public testing::WithParamInterface<int> {
protected:
    void playBoard(int seed) {
        Random::seed(seed);
        dice_.seed(seed);
        // Long frames are where blocks overshoot and overtake each other.
        frameSeconds_ = 1 / std::array{60.0F, 30.0F, 20.0F, 15.0F, 12.0F}[seed % 5];
        stage().removeAllChildren();
        board_ = stage().addChild(engine::makeRef<BoardArena>())->board;
        board_->setBoardCreationState(BoardCreationState::Build);

        for (played_ = 0; played_ < kBattleSeconds && !HasFailure();) {
            for (int deeds = roll(20); deeds >= 0; --deeds) {
                act();
                pass(0.05F * static_cast<float>(1 + roll(12)));
            }
            waitForAMove();
        }
    }

private:
    int roll(int sides) { return static_cast<int>(dice_() % sides); }

    void act() {
        const BoardBot bot(*board_);
        const int deed = roll(40);
        if (deed == 0) {
            for (Block* block : board_->getRandomBlock(8)) block->freezeBlock();
        } else if (deed == 1) {
            board_->setSpecialBlock();
        } else if (deed < 6) {
            bot.play();
        } else if (deed < 18) {
            const Cell from{roll(kBoardSize), roll(kBoardSize)};
            BoardBot::drag({from, from + Cell{roll(3) - 1, roll(3) - 1}});
        } else {
            bot.playMove(dice_());
        }
    }

    void pass(float seconds) {
        for (const float until = played_ + seconds; played_ < until; played_ += frameSeconds_) {
            stepOnce(frameSeconds_);
            const bool wasSettled = std::exchange(settled_, board_->grid().isSettled());
            if (settled_ && !wasSettled) expectEveryBlockOnItsOwnRow();
        }
    }

    /// The board must come to rest with no run standing and a move to make, by a reshuffle if need be.
    void waitForAMove() {
        for (const float giveUpAt = played_ + kLongestUnrest; played_ < giveUpAt;) {
            // The search follows the last landing after a moment.
            const bool wasSettled = board_->grid().isSettled();
            pass(0.2F);
            if (!wasSettled || !settled_) continue;
            const KindGrid kinds = board_->grid().kinds();
            ASSERT_FALSE(BoardBot::hasRun(kinds)) << testing::PrintToString(kinds);
            if (!BoardBot::findMoves(kinds).empty()) return;
        }
        FAIL() << "stuck at " << played_ << " s" << testing::PrintToString(board_->grid().idleKinds());
    }

    void expectEveryBlockOnItsOwnRow() const {
        for (int column = 0; column < kBoardSize; ++column) {
            ASSERT_EQ(board_->grid().column(column).size(), 8U);
            for (int row = 0; row <= kWaitingRow; ++row) {
                const Block* block = board_->getBlock(column, row);
                ASSERT_TRUE(block != nullptr && block->sprite().position() == cellCenter({column, row}))
                    << column << ", " << row << " at " << played_ << " s";
            }
        }
    }

    std::mt19937 dice_;
    engine::Ref<Board> board_;
    float frameSeconds_ = 0;
    float played_ = 0;
    bool settled_ = false;
};

TEST_P(BoardSoakTest, TheBoardAlwaysSettlesWhole) {
    for (int seed = GetParam(); seed < kBoards && !HasFailure(); seed += kBatches) {
        SCOPED_TRACE(seed);
        playBoard(seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Batch, BoardSoakTest, testing::Range(0, kBatches));

}  // namespace
