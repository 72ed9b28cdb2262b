/*
 * Pins the damage and item formulas to numbers worked out by hand. Plain fighters with power 150
 * and defence 50 give a base blow of 100, and the tests then vary combo, skills, weapon and item
 * level around it. The functions are called directly, without a scene.
 */
#include "battle/fighter/Damage.h"

#include <gmock/gmock.h>

namespace {

constexpr FighterStats kPlain{.maxHealthPoint = 4000, .power = 150, .defence = 50};

TEST(DamageTest, GrowsWithTheComboAndItsSkillAndNeverHeals) {
    EXPECT_FLOAT_EQ(normalDamage(kPlain, kPlain, 1, 1), 100);
    // The ten matches after the first add a quarter, so 100 becomes 125. With comboDamage at 1
    // that bonus doubles, giving 150.
    EXPECT_FLOAT_EQ(normalDamage(kPlain, kPlain, 11, 1), 125);
    EXPECT_FLOAT_EQ(normalDamage({.power = 150, .comboDamage = 1}, kPlain, 11, 1), 150);
    EXPECT_FLOAT_EQ(normalDamage(kPlain, kPlain, 1, attackScale(3)), 200.0F / 3);
    // Power 20 against defence 50 would go negative and so heal the target; the result is held at
    // 0.
    EXPECT_EQ(normalDamage({.power = 20}, kPlain, 5, 1), 0);
    EXPECT_EQ(specialHit({.power = 20}, kPlain, {30, 1}, 5, 1).damage, 0);
}

TEST(DamageTest, ASpecialIsWorthTwoAttacksSpreadOverItsHits) {
    std::vector<SpecialAttackInfo> hits;
    for (const WeaponHit hit : specialHitsOf("club")) hits.push_back(specialHit(kPlain, kPlain, hit, 1, 1));
    // Two attacks of 100 make 200, split 50, 50 and 100. The times count from the start of the
    // special, while the text below carries gaps: 1300 - 733 = 567.
    EXPECT_EQ(hits, (std::vector<SpecialAttackInfo>{{733, 50}, {1300, 50}, {1633, 100}}));
    EXPECT_EQ(formatSpecialAttackTiming(hits), ":733#50:567#50:333#100");
    EXPECT_EQ(specialHit({.power = 150, .specialDamage = 0.5}, kPlain, {30, 1}, 1, 1).damage, 300);
}

TEST(DamageTest, EveryWeaponsHitsAreInOrderAndAddUpToTheWhole) {
    for (const auto* weapon : {"club", "ninjaspear", "glove", "knife", "lumber", "kitchenknife", "sod", "spear", "bat",
                               "ax", "side", "scimitar", "saw", "magicbong", "ironman", "toyhammer", "none"}) {
        float whole = 0;
        int frame = 0;
        for (const WeaponHit hit : specialHitsOf(weapon)) {
            // exchange stores this frame and returns the previous one, so frames must strictly
            // rise and the first must lie above 0.
            EXPECT_GT(hit.frame, std::exchange(frame, hit.frame)) << weapon;
            whole += hit.share;
        }
        EXPECT_NEAR(whole, 1, 1e-5) << weapon;
    }
    EXPECT_TRUE(specialHitsOf("spoon").empty());
}

TEST(ItemStrengthTest, FollowsTheLevelAndBothFightersSkills) {
    constexpr FighterStats kSkilled{.maxHealthPoint = 4000,
                                    .potionRecoveryUp = 5,
                                    .somkeUp = 50,
                                    .elrectricUp = 20,
                                    .freezeUp = 2,
                                    .mirrorUp = 100,
                                    .shieldUp = 10};
    constexpr FighterStats kHardy{.somkeDown = 25, .elrectricDown = 50, .freezeDown = 3};
    struct Case {
        ItemKind type;
        int level;
        float plain;
        float skilled;
    };
    // Smoke and shock net the user's percentage against the target's: 4 * (1 + 0.50 - 0.25) = 5
    // and 2 * (1 + 0.20 - 0.50) = 1.4. Freeze uses plain units: 8 + 2 - 3 = 7. The last two rows
    // have no strength to look up and give 0.
    const Case cases[]{{ItemKind::Smoke, 3, 4, 5},       {ItemKind::Freeze, 1, 8, 7},
                       {ItemKind::Electric, 2, 2, 1.4},  {ItemKind::Heal, 2, 140, 220},
                       {ItemKind::Mirror, 2, 1.8, 3.6},  {ItemKind::Shield, 1, 1.5, 1.65},
                       {ItemKind::SpecialBomb, 1, 0, 0}, {ItemKind::Smoke, 4, 0, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        EXPECT_NEAR(itemStrength(test.type, test.level, kPlain, kPlain), test.plain, 1e-3);
        EXPECT_NEAR(itemStrength(test.type, test.level, kSkilled, kHardy), test.skilled, 1e-3);
    }
}

}  // namespace
