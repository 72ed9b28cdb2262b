/*
 * Follows a part from the server's JSON to the screen. Parts are read or updated by AvatarParts,
 * four of them are combined into an Avatar, and the avatar dresses a skeleton; further tests draw
 * a part's gauge and its dialog. The player's inventory and the catalogue hold separate objects
 * for the same item_seq, and several tests depend on which of the two a call returns or changes.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressBar.h"
#include "support/ModelTest.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using namespace testing;

using Equipment = ModelTest;

TEST_F(Equipment, APartIsReadFromTheServersItem) {
    const auto read = [](std::string_view text) { return AvatarParts::createAvatarParts(json(text)); };
    const auto leg = read(R"({"item_seq": 30002, "item_name": "witch", "item_command": 12, "item_wear": 2,
                              "item_level": 0, "item_element": 4, "need_cnt": 99})");
    // The command number is spread over four buttons with leading zeros: 12 is taken as 0012 and
    // gives 0, 0, 1, 2.
    EXPECT_EQ(*leg->getFinishCommand(), (FinishCommand{"finish_witch_leg", {0, 0, 1, 2}}));
    EXPECT_TRUE(leg->getIsWear());
    // Level 0 is raised to 1, and the copies needed for the next level come from the tables: 2,
    // not the 99 in need_cnt. The element has no value beside it, so no skill results.
    EXPECT_EQ(leg->getUpgrade(), 1);
    EXPECT_EQ(leg->getNextLevelUpCount(), 2);
    EXPECT_THAT(leg->getPartsSkillInfo(), IsEmpty());

    EXPECT_EQ(read(R"({"item_seq": 60001})")->getType(), AvatarPartType::Unknown);
    // The other way round: element and value are both present, but an item named default without
    // an item_seq still gets no skill.
    EXPECT_THAT(read(R"({"item_name": "default", "item_element": 1, "item_element_val": 5})")->getPartsSkillInfo(),
                IsEmpty());
}

TEST_F(Equipment, TheUpdatersDifferInThePartAndInWhatAnAbsentKeyMeans) {
    AvatarParts* head = AvatarParts::updateAvatarParts(
        json(R"({"item_seq": 10004, "item_level": 2, "item_have_cnt": 3, "item_wear": 2})"));
    // Without a second argument the updater looks the part up by item_seq in the player's
    // inventory and returns that same object.
    ASSERT_EQ(head, player().findPart(10004));
    EXPECT_TRUE(head->getIsGet());
    // The item_wear of 2 that createAvatarParts takes as worn leaves the part unworn here.
    EXPECT_FALSE(head->getIsWear());
    EXPECT_EQ(head->getNextLevelUpCount(), 4);
    EXPECT_EQ(head->getPrintPower(), "80");
    EXPECT_EQ(head->getPrintHealth(), "110");
    // The catalogue's object for the same item_seq is untouched by the update.
    EXPECT_FALSE(database().findPart(10004)->getIsGet());

    const Json bare = json(R"({"item_seq": 10004})");
    // An absent item_have_cnt keeps the old count of 3 when the part is passed in, but sets it to
    // 0 when the part is looked up. The order of the two lines matters, since the second wipes the
    // count that the first one checks.
    EXPECT_EQ(AvatarParts::updateAvatarParts(bare, head)->getCount(), 3);
    EXPECT_EQ(AvatarParts::updateAvatarParts(bare)->getCount(), 0);
    EXPECT_EQ(head->getNextLevelUpPrice(), 400);
    // getNewAvatarParts hands out the catalogue's own object, not the player's, so a change made
    // through it would reach the catalogue.
    EXPECT_EQ(AvatarParts::getNewAvatarParts(bare), database().findPart(10004));
    EXPECT_EQ(AvatarParts::updateAvatarParts(json(R"({"item_seq": 19999})")), nullptr);
}

TEST_F(Equipment, ASetNeedsItsOwnWeaponOnlyWhenTheCatalogueHasOne) {
    const auto ninja = Avatar::create("ninja", "ninja", "ninja", "katana");
    // Body, leg and weapon each add a finish, the head adds none, and the set's own finish comes
    // last.
    EXPECT_THAT(ninja->getFinishAnimationList(),
                ElementsAre("finish_ninja_body", "finish_ninja_leg", "finish_katana", "finish_set_ninja"));
    EXPECT_THAT(ninja->getSetFinishCommand()->buttons, ElementsAre(3, 2, 1, 1));
    EXPECT_THAT(ninja->getAnimationList(),
                ElementsAre("attack_nomal_1_katana", "attack_nomal_2_katana", "attack_special_katana"));
    ninja->setWeaPon(player().findPart(40001));
    EXPECT_FALSE(ninja->getIsSet());
    // Null means that there is no set. The bear set below differs: it has a command, but one
    // without buttons.
    EXPECT_EQ(ninja->getSetFinishCommand(), nullptr);

    const auto bear = Avatar::create("bear", "bear", "bear", "ax");
    // The catalogue has no weapon for the bear, so three matching parts with an ax are enough. The
    // ninja has its katana and therefore needs it.
    ASSERT_TRUE(bear->getIsSet());
    EXPECT_THAT(bear->getSetFinishCommand()->buttons, IsEmpty());
    EXPECT_FALSE(Avatar::create("bear", "ninja", "bear", "ax")->getIsSet());
}

TEST_F(Equipment, AnEmptySlotCountsNothingAndFormsNoSet) {
    // The unknown weapon name leaves the slot empty. Even the bear, which accepts a foreign
    // weapon, forms no set without one, and the empty slot answers with the name default.
    const auto avatar = Avatar::create("bear", "bear", "bear", "unheard of");
    EXPECT_FALSE(avatar->getIsSet());
    EXPECT_EQ(avatar->getPrintPower(), "80");
    EXPECT_EQ(avatar->getPartName(AvatarPartType::Weapon), "default");
}

TEST_F(Equipment, TheOutfitIsWhatIsWornOrElseTheFirstOfItsType) {
    player().findPart(10005)->setIsWear(true);
    player().findPart(40004)->setIsWear(true);
    // Head and weapon are the ones marked as worn. No body or leg is marked, so the first of each
    // type, 20004 and 30004, fills in.
    EXPECT_THAT(DatabaseManager::getAvatar()->getInvenSeqs(), ElementsAre(10005, 20004, 30004, 40004));
    // A part whose invenSeq is 0 no longer counts as owned. It is passed over although it is still
    // marked as worn, and the first weapon takes its place.
    player().findPart(40004)->setInvenSeq(0);
    EXPECT_EQ(DatabaseManager::getAvatar()->getWeapon()->getName(), "ax");
    EXPECT_FALSE(Avatar::getEquipAvatarForInven({}));
}

TEST_F(Equipment, OnlyAnotherHeadTakesTheSkinOff) {
    const auto avatar = Avatar::getAvatar(10004, 20004, 30004, 40004);
    AvatarParts* ninja = avatar->getHead();
    ninja->setSkinSeq(7);
    // Setting the head that is already on must not run the undressing step, or the skin would be
    // lost by equipping the same part again.
    avatar->setHead(ninja);
    EXPECT_EQ(ninja->getSkinSeq(), 7);
    EXPECT_TRUE(ninja->getIsWear());
    avatar->setHead(player().findPart(10005));
    EXPECT_EQ(ninja->getSkinSeq(), 0);
    EXPECT_FALSE(ninja->getIsWear());
}

TEST_F(Equipment, DressingPicksAttachmentsAndFallsBackToThePlainOnes) {
    const auto skeleton = SkeletonNode::create("spine/zombie.json", "spine/zombie.atlas");
    const auto avatar = Avatar::create("ninja", "unheard of", "bear", "ax");
    Avatar::setAvatarParts(*skeleton, *avatar, 2);
    EXPECT_EQ(skeleton->attachment("head"), "head_ninja");
    // No body has the name given above, so the plain attachment is used instead of leaving the
    // slot as it was.
    EXPECT_EQ(skeleton->attachment("body"), "body_default");
    EXPECT_EQ(skeleton->attachment("left_wing"), "left_wing_2");
    EXPECT_EQ(skeleton->state().name(), "pose_ax");

    // This head is built by hand; its name and skin number alone form the attachment name, as in
    // jaw_samurai_s_10801.
    avatar->setHead(makeRef<AvatarParts>(PartValues{.type = AvatarPartType::Head, .name = "samurai"}));
    avatar->getHead()->setSkinSeq(10801);
    Avatar::setAvatarParts(*skeleton, *avatar, 0);
    EXPECT_EQ(skeleton->attachment("jaw"), "jaw_samurai_s_10801");
    EXPECT_EQ(skeleton->attachment("left_leg"), "left_leg_default");
    EXPECT_EQ(skeleton->state().name(), "pose_ax");

    Avatar::setCharacterHead(*skeleton, "bear", true);
    // The samurai's jaw is still attached from the step before. It has to be replaced by jaw_none,
    // or it would show on the bear's head.
    EXPECT_EQ(skeleton->attachment("jaw"), "jaw_none");
    EXPECT_EQ(skeleton->attachment("head"), "head_bear_dim");
    Avatar::playEquipAnimaionBefore(AvatarPartType::Set, *skeleton);
    Avatar::playEquipAnimaionAfter(AvatarPartType::Set, *skeleton, "ax");
    EXPECT_EQ(skeleton->state().name(), "action_equip_set_before");
    // The second animation is queued behind the first and does not cut it off, so the first is
    // still the current one and the queue holds two.
    EXPECT_EQ(skeleton->state().queueLength(), 2U);
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST_F(Equipment, TheGaugeShowsCopiesOrTheSetsPieces) {
    AvatarParts& head = *player().findPart(10004);
    game.stage().addChild(AvatarParts::createUIPartsCount(1, head))->setPosition(kScreenCenter);
    // The player does not have this part yet, so its gauge shows neither a count nor an arrow.
    EXPECT_THAT(game.texts(), IsEmpty());
    EXPECT_FALSE(game.sees({.image = "arrow"}));

    AvatarParts::updateAvatarParts(json(R"({"item_seq": 10004, "item_have_cnt": 1})"));
    // Rewrites the gauge that createUIPartsCount put on the stage, so that gauge has to be there
    // first. One copy of the two needed gives 50 percent.
    AvatarParts::setUIPartsCount(1, game.stage(), head);
    EXPECT_THAT(game.texts(), ElementsAre("1 / 2"));
    EXPECT_EQ(game.findNode<ProgressBar>()->percentage(), 50);
    EXPECT_TRUE(game.sees({.image = "arrow_more"}));

    // With 0 for both numbers the bar stands at 100 percent and turns to its upgrade look.
    AvatarParts::setUIPartsCount(1, game.stage(), true, AvatarPartType::Head, 0, 0, 10004, 0);
    EXPECT_EQ(game.findNode<ProgressBar>()->percentage(), 100);
    EXPECT_TRUE(game.sees({.image = "arrow_upgrade"}) && game.sees({.image = "gage_upgrade"}));

    AvatarParts::setUIPartsCount(1, game.stage(), true, AvatarPartType::Set, 0, 0, 50004, 0);
    // For a set the text counts pieces, not copies. Of the four, the player has only the head
    // 10004, hence 1 / 4.
    EXPECT_THAT(game.texts(), ElementsAre("1 / 4"));
    EXPECT_FALSE(game.sees({.image = "arrow"}));
    AvatarParts::setUIPartsCount(1, game.stage(), true, AvatarPartType::Set, 0, 0, 50004, 7);
    EXPECT_THAT(game.texts(), ElementsAre("Skin"));
}

TEST_F(Equipment, TheNewPartDialogComparesWithWhatIsWorn) {
    // The worn parts are set first, because the percentages in brackets are differences from them:
    // a loss in red, a gain in yellow.
    player().setAvatar(Avatar::getAvatar(10005, 20005, 30005, 40001));
    const AvatarParts& head = *AvatarParts::updateAvatarParts(json(R"({"item_seq": 10004, "item_have_cnt": 3})"));
    std::vector<int> pressed;
    game.stage().addChild(
        AvatarParts::makeItemBox(head, 2, [&](MenuItem& button) { pressed.push_back(button.tag()); }));
    game.stage().addChild(head.createPartsIcon())->setPosition({200, 50});
    game.stage().addChild(AvatarParts::createUIPartsCount(0, head))->setPosition({400, 110});
    game.stepSeconds(0.5);
    game.snapshot("new_part_dialog");

    EXPECT_THAT(game.texts(), IsSupersetOf({"+5%", "+10%", "Fog Boost", "1 / 2", "Lv.1"}));
    EXPECT_EQ(game.find({.text = "(↓-3%)"}).value().node->color(), palette::kRed);
    EXPECT_EQ(game.find({.text = "(↑2%)"}).value().node->color(), palette::kYellow);
    game.tap({.text = "Confirm"});
    // Equip can still be tapped after Confirm, so pressing a button only reports its tag and does
    // not close the box.
    game.tap({.text = "Equip"});
    EXPECT_THAT(pressed, ElementsAre(AvatarParts::kConfirmButtonTag, AvatarParts::kEquipButtonTag));
    EXPECT_THAT(game.log().missing, IsEmpty());
}
