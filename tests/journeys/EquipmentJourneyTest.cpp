/*
 * Plays the equipment screen from the lobby: wearing parts, sets and skins, trying on what is not
 * owned, upgrading, the package offer and the tutorial. Each test edits the server's player at
 * sign-in, opens the screen and taps by image or text. It then checks the skeleton's attachments,
 * the requests sent and the player data on both sides. The log is not emptied between steps, so
 * request counts cover the whole test so far.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/TableView.h"
#include "journeys/TopBarFigures.h"
#include "lobby/equipment/ZombieSettingScene.h"
#include "shop/popup/ShopPopup.h"
#include "support/JourneySteps.h"
#include "support/SignedIn.h"
#include "widgets/reward/WearItem.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr int kAxe = 40001;
constexpr int kWand = 40003;
constexpr int kBarbarian = 1;
constexpr int kWitch = 2;
constexpr int kWitchSkin = 10201;

// Adds one copy to whatever is there, so a part already owned ends up with one more and a part not
// owned becomes owned.
void giveSet(server::PlayerState& player, int number) {
    for (const AvatarPartType type : kWornPartTypes) player.parts[itemSeqOf(type, number)].copies += 1;
}

// The item has to be one that findPart() knows, because the result is used without a check.
AvatarParts& part(int itemSeq) {
    return *UserInfo::getInstance().findPart(itemSeq);
}

class EquipmentJourney : public testing::Test {
protected:
    void signInAndOpen(const PlayerEdit& edit = {}) {
        signIn(game, edit);
        open();
    }
    void open() {
        game.stepSeconds(1);
        game.tap({.image = "btn_show_character"});
        game.waitForScene(SCENE_ZOMBIE_SETTING);
        game.stepSeconds(0.6);
    }
    void leave() {
        game.back();
        game.waitForScene(SCENE_MAIN);
    }
    // The pause lets the request caused by the tap be answered, and popups open or close, before
    // the next step looks at the screen.
    void tap(const Find& query) {
        game.tap(query);
        game.stepSeconds(0.7);
    }
    void openTab(std::string_view name) { tap({.image = fmt::format("tab_{}_n", name)}); }
    // Picks a cell by the file name of its icon: "weapon_ax" looks for
    // "parts_icon/character_weapon_ax.png".
    void choose(std::string_view icon) { tap({.image = fmt::format("parts_icon/character_{}.png", icon)}); }
    void askForUpgrade() {
        tap({.text = "Upgrade"});
        tap({.text = "Yes"});
    }

    // Tells what is drawn, which can differ from what is worn while something is tried on. It asks
    // the skeleton of the current scene, so after leave() it answers for the lobby.
    std::string shownIn(std::string_view slot) const {
        return std::string(game.findNode<SkeletonNode>()->attachment(slot));
    }
    std::vector<std::string> wearRequests() const { return game.log().requests(api::kUserWearItem); }

    // Runs after every test, so anything the log lists as missing fails a test that is otherwise
    // fine.
    void TearDown() override { EXPECT_THAT(game.log().missing, IsEmpty()); }

    GameDriver game;
};

TEST_F(EquipmentJourney, AnOwnedPartIsWornAndReportedOnce) {
    signInAndOpen();
    game.snapshot("equipment_sets");
    openTab("weapon");
    choose("weapon_ax");
    EXPECT_THAT(wearRequests(), IsEmpty()) << "it is worn already";
    choose("weapon_magicbong");
    // The second tap finds the wand already worn and must not add a request to the one expected
    // below.
    choose("weapon_magicbong");
    game.snapshot("equipment_weapons");

    EXPECT_THAT(wearRequests(), ElementsAre(AllOf(HasSubstr("item_part=4"), HasSubstr("item_seq=40003"))));
    EXPECT_EQ(shownIn("weapon"), "weapon_magicbong");
    EXPECT_TRUE(part(kWand).getIsWear());
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(EquipmentJourney, APartThatIsNotOwnedIsOnlyTriedOn) {
    // A level other than the first makes the axe's share of the figures noticeable if it did not
    // cancel out.
    signInAndOpen([](server::PlayerState& player) { player.parts[kAxe].level = 4; });
    openTab("head");
    choose("head_witch");
    game.stepSeconds(1);
    game.snapshot("equipment_try_on");
    EXPECT_EQ(shownIn("head"), "head_witch_dim");
    EXPECT_FALSE(game.sees({.text = "Upgrade"}));
    // The levels of the axe are on both sides of the difference.
    const AvatarParts& hat = part(10002);
    const AvatarParts& bare = part(10000);
    // The screen shows ten times the stored difference: 12 against 9 would read "(+30)".
    EXPECT_THAT(game.texts(), Contains(fmt::format("(+{})", (hat.getDamage() - bare.getDamage()) * 10)));
    EXPECT_THAT(game.texts(), Contains(fmt::format("(+{})", (hat.getHealth() - bare.getHealth()) * 10)));

    openTab("weapon");
    choose("weapon_magicbong");
    // While an unowned hat is tried on, an owned weapon is put on in the game but not yet reported
    // to the server.
    EXPECT_TRUE(part(kWand).getIsWear());
    EXPECT_THAT(wearRequests(), IsEmpty());

    leave();
    EXPECT_TRUE(bare.getIsWear());
    // The bare head is back as soon as the lobby shows; the mark of the try-on need only be gone
    // one step later.
    game.step();
    EXPECT_FALSE(hat.getIsTempWear());
}

TEST_F(EquipmentJourney, ASetIsTriedOnWholeAndAnOwnedSetEndsTheTryOn) {
    signInAndOpen([](server::PlayerState& player) { giveSet(player, kBarbarian); });
    choose("set_witch");
    game.stepSeconds(1);
    game.snapshot("equipment_set_tried");
    EXPECT_EQ(shownIn("body"), "body_witch_dim");
    EXPECT_EQ(shownIn("weapon"), "weapon_side_dim");
    EXPECT_THAT(wearRequests(), IsEmpty());

    choose("set_barbarian");
    // The whole set goes out as one request. The ampersand ends the number, so that group 10 would
    // not match, and no skin may be named.
    EXPECT_THAT(wearRequests(), ElementsAre(AllOf(HasSubstr("item_group=1&"), Not(HasSubstr("skin_seq")))));
    EXPECT_TRUE(game.sees({.image = "icon_set_on"}));
    EXPECT_TRUE(agreesWithServer(game));
    openTab("head");
    EXPECT_FALSE(game.sees({.image = "choice_n"}));
}

TEST_F(EquipmentJourney, ASetCanBeChosenRightAfterItsOwnHead) {
    signInAndOpen([](server::PlayerState& player) { giveSet(player, kBarbarian); });
    openTab("head");
    choose("head_barbarian");
    openTab("set");
    choose("set_barbarian");
    // One request for the head and one for the set. That the head is worn already must not make
    // the set count as worn.
    EXPECT_THAT(wearRequests(), SizeIs(2));
    EXPECT_TRUE(UserInfo::getInstance().getAvatar()->getIsSet());
}

TEST_F(EquipmentJourney, ASkinSurvivesATapOnAnEmptySlotButNotASinglePart) {
    signInAndOpen([](server::PlayerState& player) { giveSet(player, kWitch); });
    choose(fmt::format("set_witch_s_{}", kWitchSkin));
    game.stepSeconds(1);
    game.snapshot("equipment_skin");
    EXPECT_EQ(shownIn("head"), "head_witch_s_10201");

    // Moves the list so that a cell without a set can be tapped. The tap must neither send a
    // request nor take the skin off.
    game.findNode<TableView>()->setContentOffset({0, 0});
    tap({.image = "ui_zombieset_scene/empty.png"});
    EXPECT_THAT(wearRequests(), SizeIs(1));
    EXPECT_EQ(serverPlayer(game).skinSeq, kWitchSkin);

    openTab("weapon");
    choose("weapon_ax");
    // A skin belongs to the full set, so one foreign weapon returns the other pieces to their
    // plain look, here and on the server.
    EXPECT_EQ(shownIn("head"), "head_witch");
    EXPECT_EQ(serverPlayer(game).skinSeq, 0);
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(EquipmentJourney, ASkinComesOffWhenATriedSetOrAnotherScreenChangesOnePiece) {
    signInAndOpen([](server::PlayerState& player) {
        giveSet(player, kWitch);
        // Of the Barbarian set only the body is owned, so choosing that set mixes a try-on with a
        // piece the player really has.
        player.parts[itemSeqOf(AvatarPartType::Body, kBarbarian)].copies = 1;
    });
    const AvatarParts& hat = part(itemSeqOf(AvatarPartType::Head, kWitch));
    const std::string skinnedSet = fmt::format("set_witch_s_{}", kWitchSkin);
    choose(skinnedSet);
    choose("set_barbarian");
    EXPECT_EQ(hat.getSkinSeq(), 0);

    choose(skinnedSet);
    // Makes sure that the skin is on again; otherwise the checks below would pass with nothing to
    // take off.
    ASSERT_EQ(hat.getSkinSeq(), kWitchSkin);
    // Goes past the list and its cells, as a change made from another screen would.
    requestEquip(*game.findNode<ZombieSettingScene>(), part(kWand));
    leave();
    EXPECT_EQ(shownIn("weapon"), "weapon_magicbong");
    EXPECT_EQ(hat.getSkinSeq(), serverPlayer(game).skinSeq);
}

TEST_F(EquipmentJourney, ATouchedRowScrollsWhollyIntoViewAndADragChoosesNothing) {
    signInAndOpen();
    const TableView& table = *game.findNode<TableView>();
    const float top = table.contentOffset().y;
    game.tap(Vec2{130, 440});
    game.stepSeconds(0.7);
    // The list must move by exactly 2 * 194 - 340 = 48. The comparison allows no rest, so the
    // scrolling has to be over within the pause above.
    EXPECT_EQ(table.contentOffset().y, top + 2 * 194 - 340);

    const std::string head = shownIn("head");
    // The finger goes down on the list and moves by 60, which must count as scrolling and not as a
    // choice.
    game.drag({280, 470}, {280, 530});
    game.stepSeconds(1);
    EXPECT_EQ(shownIn("head"), head);
}

TEST_F(EquipmentJourney, ARefusedChangeStaysWornAndIsNotedForTheNextLogin) {
    signInAndOpen();
    spoilNextReply(game, api::kUserWearItem, R"({"status":1})");
    openTab("weapon");
    choose("weapon_magicbong");
    EXPECT_TRUE(part(kWand).getIsWear());
    // The choice is kept on the device, and the player is not bothered with a popup.
    EXPECT_TRUE(UserInfo::loadLocalEquipParts().has_value());
    EXPECT_EQ(game.findNode<CustomPopup>(), nullptr);
}

TEST_F(EquipmentJourney, AnUpgradeSpendsCopiesAndGoldAndTheBackKeyClosesItsResultFirst) {
    signInAndOpen([](server::PlayerState& player) { player.parts[kAxe].copies = 3; });
    // The price is read before the upgrade, since it is the price of the next level and changes
    // with it.
    const int goldAfter = serverPlayer(game).gold - part(kAxe).getNextLevelUpPrice();
    openTab("weapon");
    game.snapshot("equipment_upgrade_ready");
    tap({.text = "Upgrade"});
    tap({.text = "No"});
    EXPECT_THAT(game.log().requests(api::kUserUpgradeItem), IsEmpty());

    askForUpgrade();
    game.snapshot("equipment_upgraded");
    EXPECT_TRUE(game.sees({.image = "upgrade_success"}));
    EXPECT_EQ(part(kAxe).getUpgrade(), 2);
    EXPECT_EQ(serverPlayer(game).gold, goldAfter);
    EXPECT_TRUE(agreesWithServer(game));

    // The back key must only close the result. The checks after it need the equipment screen to be
    // still there.
    game.back();
    game.stepSeconds(1);
    EXPECT_FALSE(game.sees({.image = "upgrade_success"}));
    EXPECT_TRUE(game.sees({.text = "Lv.2"}));
    tap({.text = "Upgrade"});
    EXPECT_FALSE(game.sees({.text = "Really upgrade?"})) << "the copies are spent";
    leave();
}

TEST_F(EquipmentJourney, AFailedUpgradeLeavesTheScreenUsable) {
    signInAndOpen([](server::PlayerState& player) {
        // Enough gold and copies for all the upgrades below, so that each failure comes from the
        // spoiled reply alone.
        player.gold = 99'999;
        player.parts[kAxe].copies = 99;
    });
    openTab("weapon");
    for (const auto& [body, message] :
         {std::pair{R"({"status":114})", "There are not enough items."},
          std::pair{R"({"status":116})", "Not enough Gold!"}, std::pair{"", "Network connection is unstable"},
          std::pair{"<html>", "Network connection is unstable"}}) {
        // The server handles the request before its reply is replaced. Four rounds therefore lift
        // the axe from level 1 to 5, even where the player reads that something is short.
        spoilNextReply(game, api::kUserUpgradeItem, body);
        askForUpgrade();
        EXPECT_TRUE(game.sees({.text = message})) << body;
        tap({.text = "Confirm"});
    }
    EXPECT_TRUE(game.sees({.text = "Lv.5"})) << "the server has carried out the upgrades whose replies were lost";
    EXPECT_TRUE(agreesWithServer(game));

    // A status without a message of its own: no popup opens, the level stays, and the screen goes
    // on taking taps.
    spoilNextReply(game, api::kUserUpgradeItem, R"({"status":7})");
    askForUpgrade();
    EXPECT_EQ(game.findNode<CustomPopup>(), nullptr);
    EXPECT_EQ(part(kAxe).getUpgrade(), 5);
    choose("weapon_magicbong");
    EXPECT_TRUE(part(kWand).getIsWear());
}

TEST_F(EquipmentJourney, WithoutGoldTheShopIsOfferedAndAtTheTopLevelNothingIs) {
    signInAndOpen([](server::PlayerState& player) {
        player.gold = 0;
        player.parts[kAxe].copies = 3;
    });
    openTab("weapon");
    askForUpgrade();
    // The offer lies over the shop, so the shop popup must still be there once it is declined.
    declineOffer(game);
    ASSERT_NE(game.findNode<ShopPopup>(), nullptr);
    game.back();
    game.stepSeconds(1);
    EXPECT_EQ(game.findNode<ShopPopup>(), nullptr);
    EXPECT_THAT(game.log().requests(api::kUserUpgradeItem), IsEmpty());

    // Set in the game's own data only. With copies in plenty, the top level is the one thing left
    // to stop an upgrade.
    part(kWand).setUpgrade(part(kWand).getMaxLevelUp());
    part(kWand).setCount(9999);
    choose("weapon_magicbong");
    tap({.text = "MAX"});
    game.snapshot("equipment_max");
    EXPECT_EQ(game.findNode<CustomPopup>(), nullptr);
}

TEST_F(EquipmentJourney, OnlyTheSecondVisitOffersThePackage) {
    signIn(game);
    for (int visit = 1; visit <= 3; ++visit) {
        open();
        game.stepSeconds(2);
        EXPECT_EQ(game.findNode<ShopPopup>() != nullptr, visit == 2) << "visit " << visit;
        // The offer has to go first, because the back key in leave() would otherwise be spent on a
        // popup.
        if (visit == 2) declineOffer(game);
        leave();
    }
}

TEST_F(EquipmentJourney, ThePackageOfferLeavesTheTopBarsFiguresReadable) {
    signIn(game, [](server::PlayerState& player) { player.gold = 3'090; });
    open();
    // The offer belongs to the second visit, so the first is made and left at once.
    leave();
    open();
    game.stepSeconds(2);
    ASSERT_NE(game.findNode<ShopPopup>(), nullptr);
    game.snapshot("equipment_offer");
    EXPECT_TRUE(figuresLieOverChains(game.tree(), *game.findNode<TopbarLayer>()));
}

TEST_F(EquipmentJourney, TheTutorialIsLeftOutWhenItsWeaponIsNotOwned) {
    signIn(game, [](server::PlayerState& player) { player.parts.erase(kWand); });
    UserInfo::getInstance().setTutorialStep(UserInfo::kTutorialAfterSignUp);
    open();
    // This is the check itself: a running tutorial holds the back key, and leave() would not reach
    // the lobby.
    leave();
}

TEST_F(EquipmentJourney, TheTutorialLetsNobodyLeaveBareHanded) {
    signIn(game);
    UserInfo& player = UserInfo::getInstance();
    player.setTutorialStep(UserInfo::kTutorialAfterSignUp);
    // Empties the avatar's hand with a made-up part. The wand stays among the owned parts, so the
    // tutorial can ask for it.
    player.getAvatar()->setWeaPon(
        makeRef<AvatarParts>(PartValues{.isGet = true, .type = AvatarPartType::Weapon, .name = "none"}));
    open();
    game.snapshot("equipment_tutorial_talk");
    // From here on, the ways around the tutorial are tried: the back key during the talk and after
    // it, another tab, a drag of the list and a different weapon. None may leave the screen.
    game.back();
    readDialog(game);
    game.snapshot("equipment_tutorial_tab");
    openTab("head");
    openTab("weapon");
    game.back();
    game.drag({438, 580}, {438, 700});
    choose("weapon_side");
    game.snapshot("equipment_tutorial_weapon");
    EXPECT_EQ(game.scene(), SCENE_ZOMBIE_SETTING);

    // The tap that the tutorial waits for. It puts the wand on, and the talk that follows leads on
    // to the arcade.
    game.tap(Vec2{438, 633});
    readDialog(game);
    game.waitForScene(SCENE_ARCADE_MODE);
    EXPECT_EQ(player.getAvatar()->getWeapon()->getItemSeq(), kWand);
    EXPECT_EQ(player.getTutorialStep(), 0);
    EXPECT_TRUE(agreesWithServer(game));
}

}  // namespace
