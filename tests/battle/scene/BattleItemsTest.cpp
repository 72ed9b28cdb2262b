/*
 * Plays items from both sides in a running battle and checks what they do to the board, the
 * fighters and the effects on screen. The player's go through useItem and the opponent's through
 * its AI, both with a chosen strength. Time is then stepped by hand, so the waits have to fit an
 * item's flight, its effect and its end. The idle opponent of the fixture keeps other blows out of
 * the way, except where a test needs them.
 */
#include "battle/scene/items/BattleItems.h"

#include "battle/EffectLayer.h"
#include "battle/scene/BattleFixture.h"
#include "battle/scene/EnemyAi.h"

using testing::Contains;
using testing::Not;

namespace {

// Seconds from throwing an item until it has reached the other side.
constexpr double kJustLanded = 1.6;

class BattleItemsTest : public BattleFixture {
protected:
    static void use(ItemKind kind, float value) { battle().useItem({.type = kind, .value = value}, {360, 400}); }
    static void enemyUses(ItemKind kind, float value) { battle().enemyAi().useEnemyItem(kind, value, 1); }

    // Matches a part of the image name, so a short prefix such as "smoke_" covers a whole family
    // of effects.
    std::size_t countOf(std::string_view image) const {
        return std::ranges::count_if(
            game.tree(), [&](const ScreenNode& node) { return node.image.find(image) != std::string::npos; });
    }
};

}  // namespace

TEST_F(BattleItemsTest, TheOpponentsItemsHideFreezeAndLockTheBoard) {
    play(GameMode::Single);
    enemyUses(ItemKind::Smoke, 3);
    game.stepSeconds(1.1);
    game.snapshot("item_warning");
    EXPECT_TRUE(shows("warning_caution"));
    game.stepSeconds(2.5);
    game.snapshot("item_smoke");
    EXPECT_EQ(countOf("smoke_fx"), 5U);
    game.stepSeconds(2);
    EXPECT_EQ(countOf("smoke_"), 0U);

    enemyUses(ItemKind::Freeze, 4);
    game.stepSeconds(2.6);
    game.snapshot("item_freeze");
    EXPECT_EQ(countOf("ice_fx"), 4U);
    game.stepSeconds(5);

    enemyUses(ItemKind::Electric, 2);
    game.stepSeconds(1);
    // Thrown one second after the first, this shock lands at about 2.6 s and lasts until about 4.6
    // s, while the first ends at about 3.6 s. The check at 4 s falls between the two ends, and the
    // one at 4.8 s after both.
    enemyUses(ItemKind::Electric, 2);
    game.stepSeconds(3);
    game.snapshot("item_electric");
    EXPECT_FALSE(battle().isBoardInputOn()) << "the first shock's timer must not end the second";
    game.stepSeconds(0.8);
    EXPECT_TRUE(battle().isBoardInputOn());
    EXPECT_EQ(countOf("electric_"), 0U);
}

TEST_F(BattleItemsTest, EachOfThePlayersItemsPutsTheOpponentOff) {
    // An attack value of 5 means a blow every 2.5 s; the large special and item values keep those
    // from interfering.
    play(GameMode::Single, {.special = 1000, .attack = 5, .item = 1000});
    for (const ItemKind kind : {ItemKind::Smoke, ItemKind::Freeze, ItemKind::Electric}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const int earlier = health(true);
        // Waiting for a blow puts the item at the start of a fresh interval. The next blow would
        // fall due after 2.5 s, well within the 3.5 s that follow, so unchanged health shows that
        // it was held up.
        ASSERT_TRUE(game.stepUntil([&] { return health(true) < earlier; }));
        const int before = health(true);
        use(kind, 6);
        game.stepSeconds(3.5);
        game.snapshot(fmt::format("item_{}_on_opponent", static_cast<int>(kind)));
        EXPECT_EQ(health(true), before) << "undisturbed, it strikes every 2.5 s";
    }
}

TEST_F(BattleItemsTest, MirrorsBounceAnItemUntilOneEnds) {
    play(GameMode::Single);
    enemyUses(ItemKind::Mirror, 2);
    use(ItemKind::Mirror, 4);
    // The shock meets the opponent's mirror first, while its 2 s still run, and then the player's,
    // which has 4 s. On its third flight it finds the opponent's mirror gone and hits. At 3.2 s it
    // is still under way, at 4.7 s it has struck.
    use(ItemKind::Electric, 2);
    game.stepSeconds(1.2);
    game.snapshot("item_mirrors");
    game.stepSeconds(2);
    EXPECT_EQ(countOf("electric_hit"), 0U);
    game.stepSeconds(1.5);
    EXPECT_EQ(countOf("electric_hit"), 1U);
    EXPECT_TRUE(battle().isBoardInputOn()) << "it was the opponent that it hit in the end";
}

TEST_F(BattleItemsTest, AShieldReplacesAMirrorAndBlocksOnBothSides) {
    play(GameMode::Single);
    use(ItemKind::Mirror, 1);
    // The shield takes the mirror's place, so the smoke coming in must be blocked without a
    // mirror_hit. One success sound for each side makes two.
    use(ItemKind::Shield, 1);
    enemyUses(ItemKind::Shield, 1);
    use(ItemKind::Smoke, 3);
    enemyUses(ItemKind::Smoke, 3);
    game.stepSeconds(kJustLanded);
    game.snapshot("item_shields");
    EXPECT_EQ(countOf("smoke_hit") + countOf("smoke_fx") + countOf("mirror_hit"), 0U);
    EXPECT_THAT(game.log().sounds(), Contains("sounds/shield_success.mp3").Times(2));

    // The fight ends while a shield may still have to expire; its expiry must not put the fighter
    // back from Finished to another state.
    battle().enemyCharacter().setHealthPoint(0);
    game.stepSeconds(2);
    EXPECT_EQ(battle().myCharacter().getState(), CharacterState::Finished) << "the shield's end came after the fight's";
}

TEST_F(BattleItemsTest, BothSidesHealOnAStage) {
    play(GameMode::Single);
    for (const bool isLocal : {true, false}) battle().fighter(isLocal).setHealthPoint(1000);
    use(ItemKind::Heal, 200);
    enemyUses(ItemKind::Heal, 300);
    game.stepSeconds(0.6);
    game.snapshot("item_heal");
    // Heals act on the user and need no flight, so 0.6 s is enough. Each adds its plain value:
    // 1000 + 200 and 1000 + 300.
    EXPECT_EQ(health(true), 1200);
    EXPECT_EQ(health(false), 1300);
}

TEST_F(BattleItemsTest, AVersusComputerWastesItsHealsAndMirrors) {
    play(GameMode::VersusComputer);
    battle().enemyCharacter().setHealthPoint(1000);
    enemyUses(ItemKind::Heal, 300);
    enemyUses(ItemKind::Mirror, 2);
    EXPECT_EQ(health(false), 1000);
    EXPECT_EQ(battle().enemyCharacter().getState(), CharacterState::Normal);
    EXPECT_THAT(game.log().sounds(), Not(Contains("sound/game/item/game_item_heal.mp3")));
}

TEST_F(BattleItemsTest, TheDesignersFreezeAndShieldGoToOppositeFighters) {
    play(GameMode::Single);
    const auto placeOf = [this](ItemKind kind) {
        battle().effectAction(true, static_cast<int>(kind));
        // The position is read before the wait, which lets this effect finish so that the next
        // search cannot find the old layer.
        const float x = game.findNode<EffectLayer>()->position().x;
        game.stepSeconds(2.1);
        return x;
    };
    EXPECT_GT(placeOf(ItemKind::Freeze), 0);
    EXPECT_LT(placeOf(ItemKind::Shield), 0);
}
