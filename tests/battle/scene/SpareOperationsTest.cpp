// What the battle offers although no fight uses it.

#include "battle/scene/BattleFixture.h"
#include "battle/scene/items/ItemEffects.h"
#include "battle/scene/panels/Banners.h"
#include "battle/scene/panels/HealthPanel.h"
#include "battle/scene/panels/SpecialGauge.h"

using SpareOperationsTest = BattleFixture;

TEST_F(SpareOperationsTest, AFullGaugeIsTradedForASpecialBlock) {
    play(GameMode::Single);
    SpecialGauge& gauge = *battle().addChild(engine::makeRef<SpecialGauge>(battle().board()));
    gauge.fullGage();
    ASSERT_TRUE(gauge.isFull());

    // Spending the full gauge must both empty it and put a special block on the board. The short
    // step gives the block time to appear before its image is sought.
    gauge.useGage();
    game.stepSeconds(0.1);
    EXPECT_FALSE(gauge.isFull());
    EXPECT_TRUE(shows("crystal_skull"));
}

TEST_F(SpareOperationsTest, TheHealthBarsFillWithinTheCountdown) {
    GameScene& scene = openBattle(game);
    ASSERT_TRUE(game.stepUntil([&] { return scene.isStarted(); }));
    const auto width = [&] { return game.waitFor({.image = "healthpoint_mono"}).node->boundingBox().width; };
    // Measured before the fill starts, because the fill begins from a shorter bar and the full
    // width could not be read afterwards.
    const float full = width();
    scene.healthPanel().fillDuringCountdown();
    game.stepSeconds(1.5);
    EXPECT_NEAR(width(), full / 2, 5);
    waitForPlay(game);
    EXPECT_FLOAT_EQ(width(), full);
}

TEST_F(SpareOperationsTest, TheLooseEffectsRemoveThemselvesAndTheResultDialogLeaves) {
    play(GameMode::Single);
    const auto& pieces = battle().children();
    // pieces is a reference to the live child list, so the later sizes are current ones, while
    // before keeps the old number.
    const std::size_t before = pieces.size();
    attackFullStack(battle(), attackStackKind(BlockKind::Red, 4, false));
    playItemPlayParticle(battle(), battle().getCharacterCenterPoint(true));
    EXPECT_EQ(pieces.size(), before + 2);
    game.stepSeconds(1.1);
    // At most, not exactly: the running fight may also lose pieces of its own during the 1.1
    // seconds.
    EXPECT_LE(pieces.size(), before);

    battle().ending().openResultDialog(SCENE_ARCADE_MODE);
    game.tap({.image = "CloseNormal"});
    game.waitForScene(SCENE_ARCADE_MODE);
}
