/*
 * Tests the rules of a battle that need no running scene: how long a combo lives, how health is
 * drawn as stacked layers, and when the computer opponent acts and with which item. Time is passed
 * in as plain seconds, so the edges of each window can be hit exactly. The opponent's rules alone
 * need a driver, which is kept from booting the game.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/scene/rules/ComboChain.h"
#include "battle/scene/rules/LifeGauge.h"
#include "battle/scene/rules/OpponentTimers.h"
#include "support/GameDriver.h"

TEST(ComboChain, StartsSilentlyAndItsSecondMatchIsNeverLate) {
    ComboChain chain;
    // A single match is no combo yet: it returns false and leaves the best at 0. The gap of 39.5 s
    // to the second is accepted all the same.
    EXPECT_FALSE(chain.addMatch(0.5F));
    EXPECT_EQ(chain.best(), 0);
    EXPECT_TRUE(chain.addMatch(40));
    EXPECT_TRUE(chain.addMatch(42.8F));
    EXPECT_EQ(chain.count(), 3);

    // 45.7 - 42.8 is 2.9 s, just too late. The late match is not lost but opens a new chain at 1,
    // and the best stays at 3.
    EXPECT_FALSE(chain.addMatch(45.7F)) << "the window at three is 2.8 s";
    EXPECT_EQ(chain.count(), 1);
    EXPECT_EQ(chain.best(), 3);
}

TEST(ComboChain, NarrowsToOneSecondAndIsKeptWarmByAnItem) {
    ComboChain chain;
    for (int match = 0; match < 50; ++match) chain.addMatch(0);
    EXPECT_TRUE(chain.addMatch(0.99F));
    // Without the restart, 5.9 would be 4.91 s after the last match. Counted from 5 it is 0.9 s
    // and fits the one-second window, while 6.95 comes 1.05 s after 5.9.
    chain.restartWindow(5);
    EXPECT_TRUE(chain.addMatch(5.9F));
    EXPECT_FALSE(chain.addMatch(6.95F));
}

TEST(LifeGauge, CountsLayersOfThreeThousand) {
    const struct {
        int health;
        int layers;
        float filledPoints;
        engine::Color front;
    } cases[]{{1, 1, 121, {215, 45, 11}},
              {3000, 1, 3120, {215, 45, 11}},
              {3001, 2, 121, {30, 200, 30}},
              {6000, 3, 120, {220, 220, 30}},
              {31000, 11, 1120, {255, 31, 255}}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.health);
        const LifeGauge::Reading reading = LifeGauge(true).advance(expected.health);
        EXPECT_EQ(reading.layers, expected.layers);
        EXPECT_FLOAT_EQ(reading.fill, expected.filledPoints / 3120);
        EXPECT_EQ(reading.front, expected.front);
    }
}

TEST(LifeGauge, TrailCreepsAfterDamageAndJumpsToANewLayer) {
    LifeGauge gauge(false);
    const float before = gauge.advance(4000).fill;
    EXPECT_FLOAT_EQ(gauge.advance(3900).trail, before - 0.0015F);
    // The 100 points lost are 0.032 of the bar, about 22 steps of 0.0015, so these frames let the
    // trail catch up and stop exactly at the fill.
    for (int frame = 0; frame < 30; ++frame) gauge.advance(3900);
    const LifeGauge::Reading settled = gauge.advance(3900);
    EXPECT_EQ(settled.trail, settled.fill);

    const LifeGauge::Reading nextLayer = gauge.advance(2900);
    EXPECT_EQ(nextLayer.trail, nextLayer.fill);
}

class OpponentRules : public testing::Test {
    GameDriver game_{{.boot = false}};
};

TEST_F(OpponentRules, AnItemDelaysOnlyWhatWasAboutToCome) {
    OpponentTimers timers({.attack = 10, .item = 9});
    // At 4 s the attack is one second away, due at 5 s, and gets moved to about 9 s. The item, due
    // at 9 s, keeps its time.
    timers.pushBack(pushOf(ItemKind::Smoke, 6), 4);
    EXPECT_FALSE(timers.isAttackDue(8.9F));
    EXPECT_TRUE(timers.isAttackDue(9.1F));
    EXPECT_TRUE(timers.isItemDue(9.1F)) << "it was five seconds away";
    EXPECT_FLOAT_EQ(pushOf(ItemKind::Freeze, 8.7F), 2.475F);
}

TEST_F(OpponentRules, TimeAwayIsFilledWithWholeAttacks) {
    OpponentTimers timers({.attack = 8});
    EXPECT_EQ(timers.countAttacksIn(0), 0);
    // An attack value of 8 is one blow in 4 s, so 30 s hold 7.5, counted as 8. Slowed to half the
    // pace they hold 3.75, counted as 4.
    EXPECT_EQ(timers.countAttacksIn(30), 8);
    timers.slowDown();
    EXPECT_EQ(timers.countAttacksIn(30), 4);
    EXPECT_LE(OpponentTimers({}).countAttacksIn(1), 61) << "a level that the table lacks must not hang the game";
}

TEST_F(OpponentRules, EarlyStagesHoldBackOneItem) {
    const std::map<int, std::optional<ItemKind>> heldBack{
        {1, ItemKind::Mirror}, {2, ItemKind::Heal}, {3, {}}, {-1, {}}};
    for (const auto& [stage, rare] : heldBack) {
        std::map<ItemKind, int> counts;
        for (int roll = 0; roll < 1000; ++roll) ++counts[rollOpponentItem(stage)];
        for (const ItemKind kind :
             {ItemKind::Smoke, ItemKind::Freeze, ItemKind::Electric, ItemKind::Heal, ItemKind::Mirror}) {
            // An empty rare equals no kind, so stages 3 and -1 must yield at least 100 of each. A
            // kind that was never rolled is added here with 0, which counts as rare.
            EXPECT_EQ(counts[kind] < 100, kind == rare) << "stage " << stage << ", item " << static_cast<int>(kind);
        }
    }
}
