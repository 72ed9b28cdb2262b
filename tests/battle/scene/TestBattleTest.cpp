/*
 * Starts the test battle straight from the boot scene and waits until the player's own character
 * loses health, with nothing logged as missing.
 */
#include <gmock/gmock.h>

#include "battle/fighter/Character.h"
#include "core/scene/IntroScene.h"
#include "support/Battles.h"

TEST(TestBattleTest, TheBootScenesShortcutFightsWithoutALogin) {
    GameDriver game({.boot = false});
    IntroScene::goToTestBattle();
    const Character& tester = waitForPlay(game).myCharacter();
    EXPECT_TRUE(game.stepUntil([&] { return tester.getHealthPoint() < tester.getMaxHealthPoint(); }));
    EXPECT_THAT(game.log().missing, testing::IsEmpty());
}
