/*
 * Sends two fighters in a FighterRing at each other and checks health, animation names and
 * playback speed after measured times. Attacks may be queued faster than they play, so the tests
 * look both at the moment a hit lands and at the total once the queue has emptied.
 */
#include <gmock/gmock.h>

#include "battle/StageTest.h"
#include "battle/fighter/FighterRing.h"

using namespace engine;

namespace {

class CharacterTest : public StageTest {
protected:
    /// After the poses have played once through, as they have when a battle begins.
    FighterRing& enter(const std::string& weapon, std::vector<SkillInfo> skills = {}) {
        // Drops the ring of the previous weapon, so a test can call this in a loop.
        stage().removeAllChildren();
        FighterRing& ring = *stage().addChild(makeRef<FighterRing>(weapon, std::move(skills)));
        run(3);
        return ring;
    }

    static int lost(const Ref<Character>& fighter) { return fighter->getMaxHealthPoint() - fighter->getHealthPoint(); }
    static std::string animation(const Ref<Character>& fighter) { return fighter->getSkeletonNode()->state().name(); }
};

TEST_F(CharacterTest, AttacksInARowQueueUpSpeedUpAndAllLand) {
    FighterRing& ring = enter("club");
    for (int attack = 0; attack < 4; ++attack) ring.left->playAttack(false, 1);
    // A backlog raises the playing speed; it is back at 1 once the queue has drained.
    EXPECT_FLOAT_EQ(ring.left->getSkeletonNode()->timeScale(), 1.3F);
    run(0.1F);
    EXPECT_EQ(lost(ring.right), 100);
    run(4);
    EXPECT_EQ(lost(ring.right), 400);
    EXPECT_EQ(animation(ring.left), "pose_club");
    EXPECT_EQ(ring.left->getSkeletonNode()->timeScale(), 1);
    EXPECT_NEAR(ring.right->getSkeletonNode()->position().x, 210, 0.01) << "shakes end where they began";
}

TEST_F(CharacterTest, ASpecialLandsItsHitsOnTimeAndShakesThePlayersScreen) {
    FighterRing& ring = enter("club", {{SkillType::SpecialDamage, 1}});
    ring.right->playAttack(true, 1);
    // Checks fall between the hits: nothing by 0.7 seconds, 100 by 0.85, 200 by 1.4 and 400 by the
    // end.
    run(0.7F);
    EXPECT_EQ(lost(ring.left), 0);
    run(0.15F);
    EXPECT_EQ(lost(ring.left), 100);
    EXPECT_NE(ring.position().x, 0);
    run(0.55F);
    EXPECT_EQ(lost(ring.left), 200);
    run(1);
    EXPECT_EQ(lost(ring.left), 400);
    EXPECT_NEAR(ring.position().x, 0, 0.01);
}

TEST_F(CharacterTest, EveryWeaponDeliversAMixedBacklogInFull) {
    for (const auto* weapon : {"club", "ninjaspear", "glove", "knife", "lumber", "kitchenknife", "sod", "spear", "bat",
                               "ax", "side", "scimitar", "saw", "magicbong", "ironman", "toyhammer", "none"}) {
        FighterRing& ring = enter(weapon);
        // The five attacks arrive within 1.25 seconds, so they overlap. Three normal ones at 100
        // and two specials at 200 make the 700 expected below.
        for (const bool special : {false, true, false, true, false}) {
            ring.left->playAttack(special, 1);
            run(0.25F);
        }
        run(8);
        EXPECT_EQ(lost(ring.right), 700) << weapon;
        EXPECT_EQ(ring.left->getAttackCount(), 0) << weapon;
    }
}

TEST_F(CharacterTest, HealthStaysWithinItsBoundsAndChoosesThePose) {
    FighterRing& ring = enter("ax");
    ring.right->damege(1600, false);
    EXPECT_EQ(ring.right->getDefalutPose(), "pose_hp_60_default");
    // Healing far past the maximum stops at full health, which also brings back the weapon's own
    // pose.
    ring.right->healHealthPoint(9999);
    EXPECT_EQ(ring.right->getDefalutPose(), "pose_ax");
    EXPECT_EQ(lost(ring.right), 0);

    ring.right->setHealthPoint(30);
    ring.right->playAttack(false, 1);
    run(2);
    EXPECT_EQ(animation(ring.right), "pose_hp_20_default");
    ring.left->playAttack(false, 1);
    run(0.1F);
    // A hit of 100 on 30 health stops at 0 rather than going below it.
    EXPECT_EQ(ring.right->getHealthPoint(), 0);

    // The right fighter already attacked while standing, so the loss is compared with this moment
    // and not with zero.
    const int before = lost(ring.left);
    ring.right->playAttack(false, 1);
    run(1);
    EXPECT_EQ(lost(ring.left), before) << "the fallen deal no damage";
}

TEST_F(CharacterTest, InANetworkBattleOnlyTheRefereesHitsHurt) {
    FighterRing& ring = enter("saw");
    ring.mode = GameMode::Network;
    // The attack plays its animation but leaves no pending hits; its last argument is the speed
    // that the victim's hit animation shows below.
    ring.left->playAttack(true, 1, 1, 1.5F);
    run(0.5F);
    EXPECT_EQ(animation(ring.left), "attack_special_saw");
    EXPECT_EQ(ring.left->getAttackCount(), 0);

    ring.right->playHitNetwork(true, 123);
    EXPECT_THAT(animation(ring.right), testing::StartsWith("hit_"));
    EXPECT_EQ(ring.right->getSkeletonNode()->timeScale(), 1.5F);
    run(3);
    // Exactly the reported 123 is lost, so the local attack added nothing.
    EXPECT_EQ(lost(ring.right), 123);
    EXPECT_EQ(animation(ring.right), "pose_saw");
}

TEST_F(CharacterTest, AFinishPlaysOnBothFightersAndHoldsItsLastFrame) {
    FighterRing& ring = enter("club");
    // The one name given turns into an attacker's and a victim's animation.
    ring.left->playFinishAnimaion("finish_set_bear");
    // Neither fighter has gone back to a pose after 15 seconds.
    run(15);
    EXPECT_EQ(animation(ring.left), "finish_attacker_set_bear");
    EXPECT_EQ(animation(ring.right), "finish_victim_set_bear");
}

}  // namespace
