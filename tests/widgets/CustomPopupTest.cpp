/*
 * Checks the popups for three things: whether they keep touches from the screen, what they tell
 * their delegate, and when they go away. popupReportingHere gives a popup whose answers land in
 * events_ with its number, as in "negative 7". Popups made without it answer to a delegate of the
 * test's own or to nobody. Time has to be stepped before a tap, since several of the popups move
 * in from outside the screen.
 */
#include "widgets/popup/CustomPopup.h"

#include <fmt/core.h>

#include "engine/base/NotificationCenter.h"
#include "shop/ShopItem.h"
#include "widgets/WidgetStage.h"

using namespace engine;
using namespace testing;

namespace {

using CustomPopupTest = WidgetStage;

TEST_F(CustomPopupTest, AQuestionKeepsTouchesFromTheScreenAndStaysUntilItsDelegateDismissesIt) {
    const auto popup = popupReportingHere(CustomPopupKind::TwoButtons);
    popup->setTitle("Notification");
    popup->setMesasge("Not enough Hearts.\nPurchase new Hearts?");
    popup->setPositiveButton("");
    popup->setNegativeButton("Later");
    popup->show();
    settle("question");

    EXPECT_EQ(game_.waitFor({.image = "background"}).box, (Rect{60, 430, 600, 600}));
    EXPECT_LT(game_.waitFor({.text = "Later"}).box.x, game_.waitFor({.text = "Yes"}).box.x);
    EXPECT_FALSE(screenTakesTaps());
    // An answer doesn't close the popup: after "Later" the other button can still be tapped and
    // reports as well. Closing is left to the delegate.
    game_.tap({.text = "Later"});
    game_.tap({.text = "Yes"});
    game_.step();
    EXPECT_THAT(events_, ElementsAre("negative 7", "positive 7"));
    EXPECT_THAT(game_.log().sounds(), ElementsAre(sound::kPopupDrop, sound::kDismiss, sound::kAccept));

    popup->dismiss();
    EXPECT_TRUE(screenTakesTaps());
}

TEST_F(CustomPopupTest, AQuestionGoesWithItsDelegateAndGivesTheScreenBack) {
    auto departing = std::make_unique<CustomPopupDelegate>();
    CustomPopup::showQuestion("Really purchase?", departing.get(), 201);
    settle("question_of_a_window");
    // Makes the last check mean something: the screen must have been blocked before it can be
    // given back.
    ASSERT_FALSE(screenTakesTaps());

    // Destroying the delegate takes its popup along at once, with no frame in between. A popup
    // left behind would hold a pointer to a delegate that is gone.
    departing.reset();
    EXPECT_FALSE(game_.sees({.text = "Really purchase?"}));
    EXPECT_EQ(game_.findNode<CustomPopup>(), nullptr);
    EXPECT_TRUE(screenTakesTaps());
}

// Four popups lie on top of each other, from the reporting one at the bottom to "Handed on" at the
// top. They are removed by different means, until the last two are left to the taps.
TEST_F(CustomPopupTest, OnlyThePopupsThatAnswerToADelegateGoWithItAndOnlyTheTopOneHearsTheTap) {
    popupReportingHere(CustomPopupKind::Confirm)->show();
    CustomPopup::showNotice("Payment was unsuccessful.");
    auto window = std::make_unique<CustomPopupDelegate>();
    auto screen = std::make_unique<CustomPopupDelegate>();
    CustomPopup::showNotice("Buy Success", window.get());
    // The new delegate takes over the popup, so the end of the window no longer concerns it.
    CustomPopup::showNotice("Handed on", window.get())->setDelegate(screen.get());
    settle("notices");

    // Copies the delegate and destroys the copy at once. A copy that took the list of popups with
    // it would close those of the original.
    std::make_unique<CustomPopupDelegate>(*window).reset();
    EXPECT_TRUE(game_.sees({.text = "Buy Success"})) << "a copy answers for none of them";
    window.reset();
    EXPECT_FALSE(game_.sees({.text = "Buy Success"}));
    EXPECT_TRUE(game_.sees({.text = "Handed on"}));
    screen->dismissPopups();
    EXPECT_FALSE(game_.sees({.text = "Handed on"}));

    game_.tap({.text = "Confirm"});
    EXPECT_FALSE(game_.sees({.text = "unsuccessful"})) << "a notice for nobody stays until its button";
    EXPECT_THAT(events_, IsEmpty());
    // The first tap closed the notice above and went no further, which is why events_ was still
    // empty. The second reaches the popup below it.
    game_.tap({.text = "Confirm"});
    EXPECT_THAT(events_, ElementsAre("confirm 7"));
}

TEST_F(CustomPopupTest, AToastLeavesTheScreenUsableAndGoesAfterFourSecondsOrAtItsButton) {
    CustomPopup::toast("Mission [Win 3 battles] complete");
    settle("toast");
    EXPECT_TRUE(screenTakesTaps());
    EXPECT_FALSE(game_.sees({.type = "ColorLayer"}));
    // Settling has already used about one of the toast's four seconds, so 2.9 more stop just short
    // of the end and the next 0.2 go past it.
    game_.stepSeconds(2.9);
    EXPECT_NE(game_.findNode<CustomPopup>(), nullptr);
    game_.stepSeconds(0.2);
    EXPECT_EQ(game_.findNode<CustomPopup>(), nullptr);

    CustomPopup::toast("Again");
    game_.stepSeconds(1);
    game_.tap({.text = "Confirm"});
    EXPECT_EQ(game_.findNode<CustomPopup>(), nullptr);
}

TEST_F(CustomPopupTest, OfTheWaitingFormsOnlyTheLoadingSpinnerBlocksTheScreen) {
    auto popup = CustomPopup::create();
    popup->progressShow();
    settle("loading");
    EXPECT_FALSE(screenTakesTaps());
    // Each form is taken away before the next is shown, so a blocked screen can't be the work of
    // the one before.
    popup->progressDismiss();

    popup = CustomPopup::create();
    popup->searchProgressShow();
    settle("searching");
    EXPECT_TRUE(screenTakesTaps());
    popup->progressDismiss();

    popupReportingHere()->friendFightProgressShow(true);
    settle("friend_wait");
    EXPECT_TRUE(screenTakesTaps());
    game_.tap({.image = "close"});
    EXPECT_THAT(events_, ElementsAre("negative 7"));
}

TEST_F(CustomPopupTest, APackageDetailCountsDownToTheEndOfTheSale) {
    // The sale ends in 86400 + 3600 + 60 + 1 seconds, a day, an hour, a minute and a second. One
    // bought out of three leaves "2/3", and the button shows final_price although price is 0.
    const auto package = makeRef<ShopItem>(json(R"({"product_type": 4, "product_seq": 402, "package_type": 2,
        "price": 0, "final_price": 30, "discounted_price": 60, "box_type": 5, "cash": 100, "gold": 5000,
        "expired_date": 90061, "buy_count": 1, "buy_max_count": 3})"));
    popupReportingHere()->packageDetailPopupShow(package);
    EXPECT_THAT(game_.texts(), IsEmpty()) << "it starts above the screen";
    game_.stepSeconds(0.6);
    game_.snapshot("widgets_package");
    EXPECT_THAT(game_.texts(), IsSupersetOf({"01:01:01:00", "2/3", "30￥ Buy", "60￥", "Gold Chest"}));
    // Three things lie in a row 140 points apart around the middle at 360, so the first is at 220
    // and the third at 500.
    EXPECT_FLOAT_EQ(game_.waitFor({.image = "icon_chest_5"}).box.center().x, 220);
    EXPECT_FLOAT_EQ(game_.waitFor({.image = "icon_gold"}).box.center().x, 500);

    game_.tap({.image = "btn_buy"});
    game_.tap({.image = "close"});
    EXPECT_THAT(events_, ElementsAre("positive 7", "negative 7"));

    // The time away counts in full and leaves about one second. The clock first shows zero, and
    // the end of the sale is announced a second later.
    game_.away(90059);
    game_.waitFor({.text = "00:00:00:00"}, 1);
    game_.stepSeconds(1.1);
    EXPECT_THAT(game_.texts(), Contains("End of sale").Times(2));
}

TEST_F(CustomPopupTest, APackageRowIsDrawnSmallerOnlyWhenItWouldStandOverTheFrame) {
    // Shows a package with the given contents and returns the boxes of its slots. The popup is
    // removed again, so that the next call doesn't find slots of the one before.
    const auto slotsOf = [this](std::string_view lines, const std::string& shot) {
        popupReportingHere()->packageDetailPopupShow(makeRef<ShopItem>(json(
            fmt::format(R"({{"product_type": 4, "package_type": 2, "price": 30, "expired_date": 600, {}}})", lines))));
        game_.stepSeconds(0.6);
        game_.snapshot(shot);
        std::vector<Rect> slots;
        for (const auto& node : game_.tree()) {
            if (node.image.ends_with("char_bg.png")) slots.push_back(node.box);
        }
        game_.findNode<CustomPopup>()->removeFromParent();
        game_.step();
        return slots;
    };
    const auto fourLines = slotsOf(R"("box_type": 5, "cash": 100, "gold": 5000, "heart": 5)", "widgets_package_four");
    // Stops here on a wrong count, as the loop below relies on it.
    ASSERT_THAT(fourLines, SizeIs(4));
    for (std::size_t i = 0; i < fourLines.size(); ++i) {
        // Centres at 150, 290, 430 and 570. The first name begins at 150 - 52 - 14 = 84, right on
        // the frame's inner edge, so four slots just fit at full size.
        EXPECT_FLOAT_EQ(fourLines[i].center().x, 150 + 140 * static_cast<float>(i));
        EXPECT_FLOAT_EQ(fourLines[i].width, 104) << "drawn at full size";
    }
    // At full size the fifth slot would move the first centre to 80 and its name to 80 - 66 = 14,
    // far over the edge at 84. The row has to shrink, still centred on 360.
    const auto fiveLines =
        slotsOf(R"("box_type": 5, "cash": 100, "gold": 5000, "heart": 5, "item_seq": 40002)", "widgets_package_five");
    ASSERT_THAT(fiveLines, SizeIs(5));
    EXPECT_FLOAT_EQ(fiveLines[2].center().x, 360);
    EXPECT_LT(fiveLines[2].width, 104);
    // A name is 28 points wider than its slot's background.
    const float nameOverhang = 14 * fiveLines[2].width / 104;
    // The outer names touch the frame's inner edges, so rounding may put them a hair over.
    constexpr float kRounding = 0.01F;
    EXPECT_GE(fiveLines.front().x - nameOverhang, 84 - kRounding) << "the outer names stay inside the frame";
    EXPECT_LE(fiveLines.back().x + fiveLines.back().width + nameOverhang, 636 + kRounding);
}

TEST_F(CustomPopupTest, APackageOfOnePartShowsItLarge) {
    CustomPopup::create()->packageDetailPopupShow(makeRef<ShopItem>(json(R"({"product_type": 4, "package_type": 3,
        "price": 18, "item_seq": 40002, "gold": 500, "expired_date": 600, "buy_max_count": 1})")));
    settle("package_part");
    EXPECT_FLOAT_EQ(game_.waitFor({.image = "weapon_ax"}).box.center().y, 744);
    // The package holds gold too, but its one part is shown alone. Without a discounted price
    // there is no line through a price either.
    EXPECT_FALSE(game_.sees({.image = "icon_gold"}));
    EXPECT_FALSE(game_.sees({.image = "discount_line"}));
}

class PackageOfferTest : public WidgetStage {
protected:
    // Fills the shop with two products and opens an offer over it. The second can be bought once,
    // so timesBought 1 means sold out. The observer writes what is posted for sale into events_,
    // and the two seconds at the end let the offer come in.
    engine::Ref<CustomPopup> open(PackageOffer kind, int timesBought) {
        player().setShopItemInfo(UserInfo::getShopInfo(json(R"([{"product_type": 3, "product_seq": 301},
            {"product_type": 4, "product_seq": 401, "buy_max_count": 1}])")));
        player().findShopItem(401)->setBuyCount(timesBought);
        NotificationCenter::get().addObserver(this, CustomPopup::kBuyCash,
                                              [this](const std::string& seq) { events_.push_back("buy " + seq); });
        auto popup = popupReportingHere();
        game_.stage().addChild(popup);
        popup->popupGuildPackage(kind);
        game_.stepSeconds(2);
        return popup;
    }
};

TEST_F(PackageOfferTest, BuyingPostsTheProductAndTheCloseButtonComesLate) {
    const auto popup = open(PackageOffer::StarterPackage, 0);
    // While touches are off the buy button does nothing, so two taps give a single entry.
    popup->enabledGuildPackageTouch(false);
    game_.tap({.image = "button_ok"});
    popup->enabledGuildPackageTouch(true);
    game_.tap({.image = "button_ok"});
    EXPECT_THAT(events_, ElementsAre("buy 401"));

    // Together with the two seconds in open, about 4.4 seconds have passed and the close button is
    // still missing.
    game_.stepSeconds(2.4);
    EXPECT_FALSE(game_.sees({.image = "close"}));
    settle("offer_chest");
    game_.tap({.image = "close"});
    // An offer answers with the number 1, not with the 7 of the other popups.
    EXPECT_EQ(events_.back(), "negative 1");
}

TEST_F(PackageOfferTest, WhatCannotBeBoughtHasNoBuyButton) {
    const auto soldOut = open(PackageOffer::StarterPackage, 1);
    EXPECT_FALSE(game_.sees({.image = "button_ok"}));
    // Removed first, so that the button found below belongs to the second offer.
    soldOut->dismiss();

    player().setIsBuyFirstCross(true);
    // The count of 1 belongs to product 401. This offer sells 301, so it keeps its button.
    open(PackageOffer::FirstCross, 1);
    game_.snapshot("widgets_offer_cross");
    game_.tap({.image = "button_ok"});
    EXPECT_THAT(events_, ElementsAre("buy 301"));
}

TEST_F(CustomPopupTest, AnUpgradeShowsItsGainsTimesTen) {
    const auto head = addPart(10015, "gang", 11, 6);
    head->setPartsSkillInfo({SkillType::ElectricUp, 25, ItemRank::A});
    popupReportingHere()->upgradePopupShow(*head, 3, 0);
    settle("upgrade");
    // The part's values 11 and 6 are shown as 110 and 60, and the gains of 3 and 0 as 30 and 0.
    EXPECT_THAT(game_.texts(), IsSupersetOf({"Attack Power +110(30▲)", "Health 60(0▲)", "'Crazy' Punk Head"}));
    game_.tap({.image = "close"});
    EXPECT_THAT(events_, ElementsAre("back 7"));
}

TEST_F(CustomPopupTest, ACompletedSetsFireworksBurstTwiceAndClearAway) {
    popupReportingHere()->avatarPopupShow("'Crazy' Punk", "gang", "club");
    settle("set_complete");
    EXPECT_TRUE(game_.sees({.image = "firework"}));
    game_.stepSeconds(2.6);
    EXPECT_FALSE(game_.sees({.image = "firework"}));
    // Counted after the fireworks have cleared away, so the sounds of both bursts are in.
    EXPECT_THAT(game_.log().sounds(), Contains(sound::kFirework).Times(4));
    game_.tap({.image = "close"});
    EXPECT_THAT(events_, ElementsAre("back 7"));
}

}  // namespace
