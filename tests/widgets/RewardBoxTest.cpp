/*
 * Drives a reward chest built from JSON through its popups and checks what reaches the player's
 * record, and when. The chest plays its animation first, then credits a reward as its popup
 * appears and moves on once that popup is closed. When nothing is left it calls the listener,
 * which the fixture implements itself by adding to events_. The last two tests put the item popup
 * on the stage directly, without a chest.
 */
#include "widgets/reward/RewardBox.h"

#include "engine/io/HttpClient.h"
#include "widgets/WidgetStage.h"
#include "widgets/reward/ItemGetPopup.h"

using namespace engine;
using namespace testing;

namespace {

class RewardBoxTest : public WidgetStage, public RewardBox::OnRewardBoxOpenCompleteListener {
protected:
    // The local Ref ends with this method, so the returned reference is good only while the stage
    // keeps the chest. Don't use it after the chest has completed and left the stage.
    RewardBox& open(std::string_view box) {
        const auto chest = makeRef<RewardBox>(json(box));
        chest->openRewardBoxPopup(game_.stage());
        chest->setOnRewardBoxOpenCompleteListener(this);
        return *chest;
    }

    // The tag carries the endpoint's url, which ties the reply to its request. succeeded stays
    // true even for a refusal, because the refusal is told by the status in the body.
    static ApiReply reply(const Endpoint& endpoint, std::string body) {
        HttpResponse response;
        response.tag = endpoint.url();
        response.succeeded = true;
        response.body = std::move(body);
        return ApiReply(response);
    }

    void onRewardBoxOpenComplete() override { events_.emplace_back("complete"); }
};

TEST_F(RewardBoxTest, GivesEachRewardAsItIsShown) {
    // The zero cash and the item 99999 get no popup, so the order is gold, hearts, the axe, then
    // item 10001.
    open(R"({"box_type": 5, "add_heart": 2, "add_cash": 0, "add_gold": 300, "item_list": [
        {"item_seq": 40002, "item_have_cnt": 0, "item_level": 1, "add_count": 3},
        {"item_seq": 99999, "add_count": 1},
        {"item_seq": 10001, "item_have_cnt": 4, "item_level": 2, "add_count": 1}]})");
    settle("chest_closed");
    EXPECT_FALSE(screenTakesTaps());
    game_.stepSeconds(1.45);
    game_.snapshot("widgets_chest_open");
    // At 2.45 seconds the animation is still running and nothing has been credited yet.
    EXPECT_EQ(record().gold, 0);

    settle("chest_gold");
    EXPECT_TRUE(game_.sees({.text = "+300 Gold"}));
    EXPECT_EQ(record().gold, 300);
    EXPECT_EQ(record().heart, 0);
    game_.tap({.image = "ui_close"});
    game_.stepSeconds(1);
    EXPECT_EQ(record().heart, 2);
    game_.tap({.image = "ui_close"});

    settle("chest_part");
    EXPECT_TRUE(game_.sees({.image = "get_parts_title"}));
    EXPECT_TRUE(player().findPart(kAxe)->getIsGet());
    EXPECT_EQ(player().findPart(kAxe)->getCount(), 3);
    EXPECT_THAT(game_.log().sounds(), Contains(sound::kRareItemPop));
    game_.tap({.text = "Confirm"});

    game_.stepSeconds(1);
    EXPECT_TRUE(game_.sees({.image = "get_item_title"}));
    // The total is the count held plus the count added, here 4 + 1 = 5.
    EXPECT_EQ(player().findPart(10001)->getCount(), 5);
    EXPECT_THAT(events_, IsEmpty());
    game_.tap({.text = "Confirm"});
    EXPECT_THAT(events_, ElementsAre("complete"));
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(RewardBoxTest, AbsurdNumbersAreCappedInsteadOfWrappingRound) {
    record().gold = 5;
    // Both sums would overflow a 32-bit int: 5 + 2147483647 for the gold and 2147483647 + 3 for
    // the axe. Each ends at the cap instead, and the level has a lower cap of its own.
    RewardBox& chest = open(R"({"box_type": 5, "add_gold": 2147483647, "item_list": [
        {"item_seq": 40002, "item_have_cnt": 2147483647, "item_level": 1000000000, "add_count": 3}]})");
    game_.stepSeconds(4);
    chest.onClickBackButton(0);
    game_.stepSeconds(1);
    EXPECT_EQ(record().gold, 999'999'999);
    EXPECT_EQ(player().findPart(kAxe)->getCount(), 999'999'999);
    EXPECT_EQ(player().findPart(kAxe)->getUpgrade(), 10'000);
}

TEST_F(RewardBoxTest, AnEmptyChestEndsAfterItsAnimation) {
    // A negative amount counts as no reward, so the chest completes without a popup and removes
    // itself.
    open(R"({"box_type": 3, "add_gold": -5})");
    game_.stepSeconds(2.6);
    EXPECT_THAT(events_, ElementsAre("complete"));
    EXPECT_EQ(game_.findNode<RewardBox>(), nullptr);
}

TEST_F(RewardBoxTest, OnlyASuccessfulEquipReplyMovesOn) {
    RewardBox& chest = open(R"({"box_type": 7, "add_gold": 1, "add_cash": 2})");
    game_.stepSeconds(3);
    // A failing reply from another endpoint is ignored, while the same body from the equip
    // endpoint raises a popup and holds back the cash.
    chest.httpRequestListener(reply(api::kUserLogin, R"({"status": 9})"));
    EXPECT_EQ(game_.findNode<CustomPopup>(), nullptr);
    chest.httpRequestListener(reply(api::kUserWearItem, R"({"status": 9})"));
    EXPECT_NE(game_.findNode<CustomPopup>(), nullptr);
    EXPECT_EQ(record().cash, 0);

    // The entry for item 5 ahead of the axe doesn't keep the axe from being worn.
    chest.httpRequestListener(
        reply(api::kUserWearItem, R"({"status": 0, "wear_list": [{"item_seq": 5}, {"item_seq": 40002}]})"));
    EXPECT_EQ(player().getAvatar()->getWeapon()->getItemSeq(), kAxe);
    EXPECT_EQ(record().cash, 2);
}

TEST_F(RewardBoxTest, OnlyTheWaitingRoomsTypesHaveButtonsAndPoints) {
    // The number in the picture's name isn't the box type: type 5 uses chest_3.
    EXPECT_EQ(RewardBox::getRewardBoxSmallIconPath(5, true), "ui_battlewaitingroom_scene/chest/chest_3_p.png");
    EXPECT_EQ(RewardBox::getRewardBoxMaxCount(5), 300);
    EXPECT_EQ(RewardBox::getRewardBoxSmallIconPath(1, false), "");
    EXPECT_EQ(RewardBox::getRewardBoxNameToType(2), "");
    for (const int unknown : {-1, 0, 8}) EXPECT_EQ(RewardBox::getRewardBoxIconPath(unknown), "");
}

TEST_F(RewardBoxTest, APartIsComparedWithTheOneWornAndItsCopiesCountUp) {
    const auto head = addPart(10015, "gang", 3, 6);
    head->setPartsSkillInfo({SkillType::ElectricUp, 25, ItemRank::A});
    head->setGrade(ItemRank::A);
    head->setGet(true);
    head->setCount(6);
    head->setNextLevelUpCount(10);
    game_.stage().addChild(makeRef<ItemGetPopup>(
        head, true, 4, [this](MenuItem& button) { note("tag", button.tag()); }, true, true));
    // Values are shown times ten, with the difference from the worn part in brackets. Damage 3
    // against 5 gives +30 and (-20), health 6 against 0 gives +60 and (+60). The count of 6
    // already includes the 4 new copies, so the counter starts at 2.
    EXPECT_THAT(game_.texts(), IsSupersetOf({"+30", "(-20)", "+60", "(+60)", "x4", "2 / 10"}));
    EXPECT_EQ(game_.waitFor({.text = "(-20)"}).node->color(), palette::kRed);

    settle("part_copy");
    EXPECT_TRUE(game_.sees({.text = "6 / 10"}));
    game_.tap({.text = "Confirm"});
    EXPECT_THAT(events_, ElementsAre("tag 101"));
}

TEST_F(RewardBoxTest, TheItemPopupAlsoAnnouncesASum) {
    game_.stage().addChild(makeRef<ItemGetPopup>(
        RewardInfoKind::Cash, 25, [this](MenuItem& button) { note("tag", button.tag()); }, true, true));
    settle("sum");
    EXPECT_TRUE(game_.sees({.text = "CASH 25"}));
    EXPECT_TRUE(game_.sees({.image = "icon_big_cash"}));
    game_.tap({.text = "Confirm"});
    EXPECT_THAT(events_, ElementsAre("tag 101"));
}

}  // namespace
