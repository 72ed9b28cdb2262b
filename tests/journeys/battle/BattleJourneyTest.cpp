/*
 * Plays whole battles on one stage through a game driver and checks that each outcome is reported
 * and stored. The fixture signs in a player who stands just before kFirstPlainStage; a test then
 * opens that stage and steers it by the opponent's settings or by setting health directly. Once
 * the battle is decided, expectReported waits for the result scene and compares the request, the
 * server's player and the local user info.
 */
#include <gmock/gmock.h>

#include "battle/fighter/Character.h"
#include "battle/scene/BattleEnding.h"
#include "core/player/UserInfo.h"
#include "support/Battles.h"
#include "support/SignedIn.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class BattleJourney : public testing::Test {
protected:
    BattleJourney() {
        // One below the stage fought, so a win raises clearStage by one and a loss or draw leaves
        // it; expectReported counts on that difference.
        signIn(game, [](server::PlayerState& player) { player.clearStage = kFirstPlainStage - 1; });
    }

    GameScene& begin(const AiLevel& opponent) {
        openBattle(game, {.stage = kFirstPlainStage}, opponent);
        return waitForPlay(game);
    }

    void picture(const std::string& image) {
        game.waitFor({.image = image});
        game.stepSeconds(1);
        game.snapshot("battle_" + image);
    }

    void expectReported(GameResult result) {
        game.waitForScene(SCENE_GAME_RESULT);
        game.stepSeconds(6);
        // ElementsAre holds a single matcher, so a second report of the same battle fails as
        // surely as a missing one.
        EXPECT_THAT(game.log().requests(api::kGameFinishArcadeGame),
                    ElementsAre(HasSubstr("success_yn=" + std::to_string(static_cast<int>(result)))));
        const int cleared = result == GameResult::Win ? kFirstPlainStage : kFirstPlainStage - 1;
        EXPECT_EQ(serverPlayer(game).clearStage, cleared);
        EXPECT_EQ(UserInfo::getInstance().getUserGameInfo().cleararcadestage, cleared);
        EXPECT_TRUE(agreesWithServer(game));
        EXPECT_THAT(game.log().missing, IsEmpty());
    }

    GameDriver game;
};

}  // namespace

TEST_F(BattleJourney, AWinByKnockOut) {
    const GameScene& battle = begin({.special = 5, .attack = 6, .attack_random = 2, .item = 8, .item_random = 4});
    ASSERT_EQ(playUntilDecided(game), GameResult::Win);
    EXPECT_EQ(battle.enemyCharacter().getHealthPoint(), 0);
    picture("finish_it");
    picture("win_text");
    expectReported(GameResult::Win);
}

TEST_F(BattleJourney, ALossByKnockOut) {
    begin({.special = 2, .attack = 2, .item = 2}).myCharacter().setHealthPoint(800);
    ASSERT_EQ(playUntilDecided(game), GameResult::Lose);
    expectReported(GameResult::Lose);
}

TEST_F(BattleJourney, AWinOnTime) {
    GameScene& battle = begin(kIdleOpponent);
    // Health is level and stays so for 95 seconds without a move, so the moves playUntilDecided
    // makes in the last seconds settle it. ADraw leaves the same start alone for 100 seconds.
    battle.enemyCharacter().setHealthPoint(static_cast<float>(battle.myCharacter().getHealthPoint()));
    game.stepSeconds(95);
    ASSERT_EQ(playUntilDecided(game), GameResult::Win);
    EXPECT_TRUE(battle.ending().isTimeOver());
    expectReported(GameResult::Win);
}

TEST_F(BattleJourney, ADraw) {
    GameScene& battle = begin(kIdleOpponent);
    battle.enemyCharacter().setHealthPoint(static_cast<float>(battle.myCharacter().getHealthPoint()));
    game.stepSeconds(100);
    picture("draw_text");
    expectReported(GameResult::Draw);
}
