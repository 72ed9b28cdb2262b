/*
 * Fights real battles from the arcade screen to see that the stages start and how hard they are.
 * start sets up the player's progress, opens the screen and presses its start button; fight goes
 * on from there and lets a bot play until the battle ends. One suite starts every stage of each
 * chapter, the other compares results and bosses. All of them rely on the starter kit, so changed
 * equipment or stage tables can change their outcome.
 */
#include <gmock/gmock.h>

#include "battle/scene/BattleEnding.h"
#include "battle/scene/GameScene.h"
#include "core/player/UserInfo.h"
#include "engine/io/KeyValueStore.h"
#include "lobby/arcade/ArcadeModeScene.h"
#include "lobby/arcade/ArcadeStageTable.h"
#include "support/BoardBot.h"
#include "support/SignedIn.h"

using testing::IsEmpty;

namespace {

/// Real battles, started from the arcade screen by a player who still wears the starter kit.
class ArcadeLadder : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Enough hearts for a test that starts all ten stages of a chapter in a row.
        signInToEmptyStage(game, [](server::PlayerState& player) { player.heart = 99; });
    }
    void TearDown() override { EXPECT_THAT(game.log().missing, IsEmpty()); }

    // The progress has to be set before the screen is created. For chapter 2, stage 1 the number
    // is 11, so 10 stages count as cleared and as announced, and no unlocking delays the button.
    GameScene& start(ArcadeStage stage) {
        // The screen opens with the first stage that is not cleared already chosen.
        UserInfo::getInstance().getUserGameInfo().cleararcadestage = stage.number() - 1;
        engine::KeyValueStore::get().setInt("new_challenger", stage.number() - 1);
        const auto screen = ArcadeModeScene::create();
        game.run(engine::Scene::holding(screen));
        game.stepSeconds(0.9);
        game.tap({.tag = ArcadeModeScene::kStartTag});
        EXPECT_TRUE(game.stepUntil([&] { return !screen->isRunning(); }));
        return *game.findNode<GameScene>();
    }

    /// A plain match every two seconds: no items and no special attacks.
    GameResult fight(ArcadeStage stage) {
        GameScene& battle = start(stage);
        const BoardBot bot(battle.board());
        // At two seconds a move, 70 moves allow about 140 seconds. A battle still open after that
        // fails the test.
        for (std::size_t move = 0; move < 70 && !battle.ending().hasEnded(); ++move) {
            bot.playMove(move);
            (void)game.stepUntil([&] { return battle.ending().hasEnded(); }, 2);
        }
        EXPECT_TRUE(battle.ending().hasEnded());
        return battle.ending().result();
    }

    GameDriver game;
};

TEST_P(ArcadeLadder, EveryStageOfTheChapterStarts) {
    for (ArcadeStage stage{GetParam(), 1}; stage.stage <= ArcadeStage::kPerChapter; ++stage.stage) {
        const GameScene& battle = start(stage);
        game.step(2);
        EXPECT_EQ(battle.setup().stage, stage.number());
        EXPECT_GT(UserInfo::getEnemyInstance().getUserAiLavel().attack, 0) << "stage " << stage.number();
    }
}

// Range leaves out its end, hence the + 1 to include the last chapter.
INSTANTIATE_TEST_SUITE_P(Chapters, ArcadeLadder, testing::Range(1, ArcadeStage::kChapters + 1));

using ArcadeBalance = ArcadeLadder;

// TEST_F runs without a parameter, so GetParam must not be used in these tests.
TEST_F(ArcadeBalance, ASteadyPlayerClearsTheFirstChapterInStarterGear) {
    // The stages before are guided, and their tutorials' journeys win them.
    for (int stage = ArcadeStage::kTutorials + 1; stage <= ArcadeStage::kPerChapter; ++stage) {
        EXPECT_EQ(fight({1, stage}), GameResult::Win) << "stage " << stage;
    }
}

TEST_F(ArcadeBalance, EachBossIsBetterEquippedThanTheOneBefore) {
    // Starts at zero, so the first boss only needs some strength; each later one must beat the sum
    // of attack and health before it, and a tie fails.
    float weaker = 0;
    for (int chapter = 1; chapter <= ArcadeStage::kChapters; ++chapter) {
        const auto boss = ArcadeStageTable::getStageAvatar({chapter, ArcadeStage::kPerChapter});
        const float strength = boss->getTotalAttack() + boss->getTotalHealth();
        EXPECT_GT(strength, weaker) << "chapter " << chapter;
        weaker = strength;
    }
}

TEST_F(ArcadeBalance, TheLastChapterIsOutOfReachInStarterGear) {
    EXPECT_EQ(fight({16, 1}), GameResult::Lose);
    EXPECT_EQ(fight({16, 10}), GameResult::Lose);
}

}  // namespace
