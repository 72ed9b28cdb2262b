/*
 * Follows whole battles against the computer from loading to the result: the countdown, combos,
 * time spent in the background, the end of the clock and the clean exit. Battles are opened
 * through the driver and advanced by steps or by time away, then judged by the screen, the
 * fighters' health and the recorded outcomes. A stage pauses while the player is away; a versus
 * battle catches up on return.
 */
#include "battle/scene/BattleFixture.h"
#include "battle/scene/Combos.h"
#include "core/player/UserInfo.h"
#include "online/LoadBalancingListener.h"

using testing::Contains;

using GameSceneTest = BattleFixture;

TEST_F(GameSceneTest, LoadsCountsDownAndOnlyThenTakesTouches) {
    openBattle(game);
    game.stepSeconds(3.3);
    game.snapshot("battle_loading_stage");
    EXPECT_TRUE(game.sees({.text = "Tester"}));
    // The record of wins and losses belongs to the versus loading screen.
    EXPECT_FALSE(game.sees({.text = "Wins"}));

    game.waitFor({.image = "ready_1"}, 4);
    game.step(20);
    game.snapshot("battle_countdown");
    EXPECT_FALSE(game.sees({.text = "Tester"}));
    const KindGrid dealt = battle().board().grid().kinds();
    // A drag and the back key during the countdown must have no effect. The full clock and the
    // combo count of 0 checked afterwards would show it if they had.
    BoardBot::drag(BoardBot::findMoves(dealt).at(0));
    game.back();
    waitForPlay(game);
    EXPECT_EQ(clock(), "99");
    EXPECT_EQ(battle().combos().count(), 0);

    const int before = health(false);
    const BoardBot bot(battle().board());
    // Runs once per step and makes one move each time, so matches follow closely enough for the
    // combo to grow.
    const auto playToCombo = [&] {
        bot.playMove();
        return battle().combos().count() >= 4;
    };
    ASSERT_TRUE(game.stepUntil(playToCombo));
    game.step(8);
    game.snapshot("battle_combo");
    EXPECT_TRUE(shows("combo_text"));
    EXPECT_THAT(game.log().sounds(), Contains("sound/game/game_combo_1.mp3"));
    EXPECT_TRUE(game.stepUntil([&] { return health(false) < before; }, 2));
}

TEST_F(GameSceneTest, AStageWaitsInTheBackground) {
    // With an attack value of 4 this opponent would strike every 2 s, so unchanged health after 30
    // s away proves the pause.
    play(GameMode::Single, {.special = 1, .attack = 4, .item = 1000});
    const int before = health(true);
    game.away(30);
    game.step();
    EXPECT_EQ(clock(), "99");
    EXPECT_EQ(health(true), before);
}

TEST_F(GameSceneTest, AVersusOpponentFightsOnInTheBackground) {
    openBattle(game, {.mode = GameMode::VersusComputer, .fightText = "77"}, {.special = 1, .attack = 4, .item = 1000});
    // A recognisable number for the opponent, looked for again as the winner in the outcome.
    UserInfo::getEnemyInstance().getUserIDInfo().user_seq = 5;
    game.stepSeconds(2.5);
    game.snapshot("battle_loading_versus");
    EXPECT_TRUE(game.sees({.text = "Wins:300 Losses:200"}));
    waitForPlay(game);

    const float blow = battle().enemyCharacter().getNetWorkAttackPower(false, 2, 1).front();
    const int before = health(true);
    game.away(30);
    game.step();
    EXPECT_EQ(clock(), "69");
    // 30 s at one blow every 2 s are 15 blows, all applied on return. The margin of 1 allows for
    // rounding health to whole points.
    EXPECT_NEAR(health(true), static_cast<float>(before) - 15 * blow, 1);

    game.away(3600);
    game.waitForScene(SCENE_GAME_RESULT);
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0].result, GameResult::Lose);
    EXPECT_EQ(outcomes[0].fightText, "77");
    EXPECT_EQ(outcomes[0].winnerSeq, 5);
    EXPECT_EQ(outcomes[0].loserSeq, UserInfo::getInstance().getUserSeq());
}

TEST_F(GameSceneTest, TheClockReadsZeroForASecondBeforeTimeIsOver) {
    play(GameMode::VersusComputer);
    game.away(92);
    // Set after the time away, so that both sides are level when time runs out and the result is a
    // draw, which has no winner.
    battle().myCharacter().setHealthPoint(700);
    battle().enemyCharacter().setHealthPoint(700);
    game.step(10);
    game.snapshot("battle_last_seconds");
    // Adds up to more than 99.5 s: the 99 on the clock are used up, but the battle goes on until
    // the last second has passed too.
    game.stepSeconds(7.5);
    EXPECT_EQ(clock(), "00");
    EXPECT_EQ(battle().getState(), GameState::Playing);

    game.waitFor({.image = "timeover_text"}, 4);
    game.snapshot("battle_time_over");
    game.waitFor({.image = "draw_text"}, 2);
    game.waitForScene(SCENE_GAME_RESULT);
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_EQ(outcomes[0].result, GameResult::Draw);
    EXPECT_EQ(outcomes[0].battleTime, 0);
    EXPECT_EQ(outcomes[0].winnerSeq, 0);
}

TEST_F(GameSceneTest, AStageBattleLetsGoOfTheRelayWhenItIsLeft) {
    play(GameMode::Single);
    EXPECT_EQ(LoadBalancingListener::getInstance().getRevMsgListener(), runningBattle());
    battle().ending().goToResultPage();
    // The second call must change nothing; a repeated exit would record two outcomes.
    battle().ending().goToResultPage();
    EXPECT_EQ(LoadBalancingListener::getInstance().getRevMsgListener(), nullptr);
    EXPECT_EQ(outcomes.size(), 1U);
}

TEST_F(GameSceneTest, ItemsOpenWithTheTutorialsThatTeachThem) {
    // Set before the battle opens. With one stage cleared, only some items are available; the
    // scenes created below show that a tutorial opens its own item and that versus play does not
    // depend on stages.
    UserInfo::getInstance().getUserGameInfo().cleararcadestage = 1;
    openBattle(game);
    EXPECT_TRUE(battle().isOpenBattleItem(BlockKind::Blue));
    EXPECT_FALSE(battle().isOpenBattleItem(BlockKind::Green));
    EXPECT_FALSE(battle().isOpenBattleItem(BlockKind::ItemBox));
    EXPECT_TRUE(GameScene::create({.stage = 2, .tutorial = 2})->isOpenBattleItem(BlockKind::Green));
    EXPECT_TRUE(GameScene::create({.mode = GameMode::VersusComputer})->isOpenBattleSkill(3));
}
