/*
 * Plays purchases in the shop popup from the first tap to the player's record, with replies that
 * arrive, get lost, are refused or come too late. A journey signs in, opens the shop with or
 * without offers, buys by row or by picture, and then compares the game with the server. When a
 * reply is spoiled the server has still done its work, so the two can differ until the game
 * catches up or restarts. Several helpers leave the shop closed, and a journey that goes on after
 * them has to open it again.
 */
#include "journeys/Shopper.h"
#include "shop/popup/ShopPopup.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 kGoldPanel{120, 1232};
constexpr Vec2 kCrossPanel{340, 1232};
constexpr Vec2 kHeartPanel{560, 1232};
const Find kOfferButton{.image = "guild_package_get"};
const Find kPay{.text = "Pay"};
const Find kBought{.text = "Buy Success"};
const Find kPaymentFailed{.text = "Payment was unsuccessful"};

class ShopPopupJourney : public Shopper {
protected:
    // The panel tapped chooses the page, but while offers are open the gold panel leads to an
    // offer with the packages behind it.
    void open(Vec2 panel) {
        game.stepSeconds(1);
        game.tap(panel);
        game.stepSeconds(1);
    }

    /// As for a regular, whom no offer meets at the door.
    void openWithoutOffers(Vec2 panel) {
        // Changes the game's own UserInfo only and sends nothing to the server. It has to happen
        // before the tap that opens the shop.
        player().findShopItem(401)->setBuyCount(1);
        player().setIsBuyFirstCross(false);
        open(panel);
    }

    // The shop behind the offer normally stays open, except when the opener itself asked for the
    // offer.
    void declineTheOffer() {
        game.stepSeconds(3);
        press(kCloseButton);
    }

    // Rows count from 0 at the top and lie 188 apart: row 0 is tapped at y = 680, row 1 at 492,
    // row 2 at 304.
    void tapBuy(int row) {
        game.tap(Vec2{555, 680 - 188 * row});
        game.stepSeconds(1);
    }

    bool isOpen() const { return game.findNode<ShopPopup>() != nullptr; }

    // Needs the shop open and leaves it closed. A stuck spinner, a dead tab or a close button that
    // does nothing would each fail here.
    void expectUsable() {
        EXPECT_FALSE(game.sees(kSpinner));
        press({.image = "shop_tab_heart_off"});
        EXPECT_TRUE(game.sees({.text = "Heart"}));
        press(kCloseButton);
        EXPECT_FALSE(isOpen());
    }
};

TEST_F(ShopPopupJourney, GoldAndHeartsAreBoughtWithCrosses) {
    signIn(game, [](auto& state) { state.cash = 55; });
    openWithoutOffers(kGoldPanel);
    game.snapshot("shop_gold");
    tapBuy(1);
    game.snapshot("shop_question");
    press({.text = "No"});
    // Answering No must send nothing, so the exact list further down holds only the two purchases
    // confirmed with Yes.
    EXPECT_THAT(game.log().requests(api::kShopBuyShop), IsEmpty());

    tapBuy(1);
    press({.text = "Yes"});
    confirm(kBought);
    press({.image = "shop_tab_heart_off"});
    game.snapshot("shop_hearts");
    tapBuy(1);
    press({.text = "Yes"});
    confirm(kBought);
    // Gold goes out as type 2 and hearts as type 1, in the order bought. Together they use up 50
    // of the 55 crosses.
    EXPECT_THAT(game.log().requests(api::kShopBuyShop),
                ElementsAre(EndsWith("product_seq=202&product_type=2"), EndsWith("product_seq=102&product_type=1")));
    EXPECT_EQ(record().gold, 81'000);
    EXPECT_EQ(record().heart, 27);

    // The heart page is still open. This row is refused straight away, without a question and
    // without a request.
    tapBuy(0);
    confirm({.text = "Not enough Crosses!"});
    EXPECT_THAT(game.log().requests(api::kShopBuyShop), SizeIs(2)) << "five crosses do not reach the server";
    game.back();
    game.step();
    EXPECT_FALSE(isOpen());
    expectAgreementNowAndAfterARestart();
}

TEST_F(ShopPopupJourney, TheBackKeyUnderAGoldRowsQuestionClosesTheShopAndTheQuestion) {
    signIn(game, [](auto& state) { state.cash = 55; });
    openWithoutOffers(kGoldPanel);
    tapBuy(1);
    // Remembered while the question is up, so that the same spot can be tapped once it has gone
    // and prove that no unseen button still buys.
    const Vec2 yes = game.waitFor({.text = "Yes"}).box.center();
    game.back();
    game.step();
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(game.sees({.text = "Really purchase?"}));
    EXPECT_EQ(game.findNode<CustomPopup>(), nullptr);
    game.snapshot("shop_question_after_back");
    game.tap(yes);
    game.stepSeconds(1);
    EXPECT_THAT(game.log().requests(api::kShopBuyShop), IsEmpty());

    // A second round shows that the abandoned question left nothing behind: the log ends up with
    // one purchase, not two.
    openWithoutOffers(kGoldPanel);
    tapBuy(1);
    press({.text = "Yes"});
    confirm(kBought);
    EXPECT_THAT(game.log().requests(api::kShopBuyShop), ElementsAre(EndsWith("product_seq=202&product_type=2")));
    expectUsable();
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(ShopPopupJourney, ARefusedOrSpoiledPurchaseLeavesTheShopUsable) {
    signIn(game, [](auto& state) { state.cash = 45; });
    openWithoutOffers(kGoldPanel);
    tapBuy(2);
    press({.text = "Yes"});
    // For this gold row the refusal comes only after Yes, unlike the heart row in the first
    // journey.
    confirm({.text = "Not enough Crosses!"});
    EXPECT_TRUE(agreesWithServer(game));

    for (const std::string body : {"", "{garbled", R"({"status":109})"}) {
        spoil(api::kShopBuyShop, body);
        tapBuy(0);
        press({.text = "Yes"});
        // Only the two unreadable replies are followed by the notice and an immediate comparison.
        // The reply with a status is left to the check after the restart.
        if (body.find("status") != std::string::npos) continue;
        confirm(kNetworkError);
        EXPECT_TRUE(agreesWithServer(game)) << "a lost reply is made good at once";
    }
    expectUsable();

    restart();
    // The server carried out all three spoiled purchases at 10 crosses each, so 45 - 30 = 15 are
    // left.
    EXPECT_EQ(record().cash, 15);
    EXPECT_EQ(record().gold, 61'000) << "the crosses that were taken brought their gold";
}

TEST_F(ShopPopupJourney, APurchaseAnsweredAfterTheShopHasClosedStillCounts) {
    signIn(game, [](auto& state) { state.chargeTotal = 6; });
    openWithoutOffers(kHeartPanel);
    tapBuy(0);
    // A plain tap, not press, which would let a second go by. The back key has to close the shop
    // while the purchase is still under way.
    game.tap({.text = "Yes"});
    game.back();
    game.stepSeconds(1);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(game.sees(kSpinner));
    EXPECT_EQ(record().heart, 15);
    EXPECT_TRUE(agreesWithServer(game));

    openWithoutOffers(kHeartPanel);
    game.tap({.image = "vip_reward_1.png"});
    game.back();
    game.stepSeconds(1);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(agreesWithServer(game)) << "so does a chest that nobody saw opened";
}

TEST_F(ShopPopupJourney, TheStarterOfferAndTheFirstCrossesAreEachBoughtOnce) {
    signIn(game);
    open(kGoldPanel);
    game.back();
    game.step();
    ASSERT_TRUE(game.sees(kOfferButton)) << "the back key leaves an offer alone";
    press(kOfferButton);
    press(kPay);
    emptyTheChest();
    game.stepSeconds(1);
    EXPECT_TRUE(game.sees({.text = "Sold out"}));
    game.snapshot("shop_packages_sold_out");
    // A sold-out row must not open its detail, from which it could be bought again.
    game.tap({.text = "Sold out"});
    game.stepSeconds(1);
    EXPECT_FALSE(game.sees({.image = "shop_package_detail_btn_buy"}));

    press(kCloseButton);
    // With the starter offer bought, the next visit meets the offer for the first crosses instead.
    open(kGoldPanel);
    declineTheOffer();
    game.snapshot("shop_first_purchase");
    EXPECT_TRUE(game.sees({.text = "4000 Bonus!"})) << "the dearest row comes first";
    game.tap(Vec2{544, 620});
    press(kPay);
    // Pressed during the purchase, the back key must stop neither the chest nor the notice that
    // follows it.
    game.back();
    emptyTheChest();
    confirm(kBought);
    EXPECT_GE(record().cash, 8030);
    EXPECT_FALSE(game.sees({.image = "shop_first_bg"}));
    game.snapshot("shop_crosses");

    const int crosses = record().cash;
    tapBuy(0);
    press(kPay);
    confirm(kBought);
    // The bonus belongs to the first purchase alone; from now on this row adds exactly 60.
    EXPECT_EQ(record().cash, crosses + 60);
    press(kCloseButton);
    EXPECT_FALSE(game.sees({.image = "btn_limited"}));
    expectAgreementNowAndAfterARestart();
    EXPECT_EQ(player().getShowPackageType(), PackageOffer::None);
}

TEST_F(ShopPopupJourney, APackageIsBoughtFromItsDetailAndNothingInterruptsThePayment) {
    signIn(game);
    open(kGoldPanel);
    declineTheOffer();
    game.snapshot("shop_packages");
    press({.text = "Legendary Weapon"});
    game.snapshot("shop_package_detail");
    game.back();
    game.step();
    ASSERT_TRUE(isOpen()) << "the back key closes only the detail";

    // An empty script leaves the payment without an answer, so it stays pending until the journey
    // completes it by hand below.
    game.activity().script(JavaCommandCode::Buy360, {});
    press({.text = "Legendary Weapon"});
    press({.image = "shop_package_detail_btn_buy"});
    EXPECT_FALSE(game.sees(kSpinner));
    // While the payment is pending, another package, the close button and the back key must all be
    // ignored. The single Buy360 message below confirms that no second payment began.
    press({.text = "Crypt Hoard"});
    press(kCloseButton);
    game.back();
    ASSERT_TRUE(isOpen());
    EXPECT_THAT(game.log().sent(JavaCommandCode::Buy360),
                ElementsAre(MatchesRegex("403:Legendary Weapon:Legendary Weapon:1800:[^:]+:desktop:[0-9]+")));

    // Two completions arrive for one payment, and only one request may come of them.
    game.java("completeBuyTest");
    game.java("completeBuy360");
    game.stepSeconds(2);
    game.snapshot("shop_part_obtained");
    press({.text = "Confirm"});
    EXPECT_THAT(game.log().requests(api::kShopChargeComplete2), SizeIs(1));
    EXPECT_THAT(game.log().requests(api::kShopChargeComplete), IsEmpty());
    EXPECT_EQ(player().findPart(40016)->getCount(), 1);
    EXPECT_EQ(player().findShopItem(403)->getBuyCount(), 1);
    expectUsable();
    expectAgreementNowAndAfterARestart();
}

TEST_F(ShopPopupJourney, APaymentThatFailsAtAnyStageLeavesTheShopUsableAndCreditsAtMostOnce) {
    signIn(game);
    openWithoutOffers(kCrossPanel);
    // The last body reports status 0 but lacks the rest of a proper answer; it must count as a
    // failure too. No payment may start after any of the four.
    for (const std::string body : {"", "{garbled", R"({"status":109})", R"({"status":0,"secret_code":"x"})"}) {
        spoil(api::kShopChargeReady, body);
        tapBuy(0);
        confirm(kNetworkError);
    }
    EXPECT_THAT(game.log().sent(JavaCommandCode::Buy360), IsEmpty());

    // Clears the spoiling, so that the next payment gets as far as the payment dialog and can be
    // cancelled there.
    game.server().setReplyHook({});
    tapBuy(0);
    press({.text = "Cancel"});
    confirm(kPaymentFailed);
    EXPECT_EQ(serverPlayer(game).chargeTotal, 0);

    for (const std::string body : {"", "{garbled", R"({"status":129})"}) {
        spoil(api::kShopChargeComplete, body);
        tapBuy(0);
        press(kPay);
        // A reply that cannot be read says nothing about the payment and brings the network
        // notice. One with a status is taken as a refusal.
        confirm(body.find("status") == std::string::npos ? kNetworkError : kPaymentFailed);
    }
    EXPECT_EQ(record().charge_total, 2 * 6) << "the two lost replies were made good; the refusal was believed";
    EXPECT_THAT(game.log().requests(api::kShopChargeComplete), SizeIs(3));
    expectUsable();

    restart();
    // The server had credited all three payments, also the one whose reply read as a refusal, so
    // the restart raises the total from 12 to 18.
    EXPECT_EQ(record().charge_total, 3 * 6);
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(ShopPopupJourney, TheChargeTotalsChestAndWingsAreClaimedAndACancelledFirstPurchaseStaysOnOffer) {
    signIn(game, [](auto& state) { state.chargeTotal = 65; });
    open(kGoldPanel);
    declineTheOffer();
    press({.image = "shop_tab_cash_off"});
    game.tap(Vec2{544, 620});
    // Cancelling must not use up the first purchase, which is why getIsBuyFirstCross is still
    // expected to be true further down.
    press({.text = "Cancel"});
    confirm(kPaymentFailed);

    press({.image = "vip_reward_1.png"});
    emptyTheChest();
    EXPECT_TRUE(player().getIsBuyFirstCross());
    game.snapshot("shop_track");
    press({.image = "vip_reward_2.png"});
    game.snapshot("shop_wings");
    EXPECT_TRUE(game.sees({.text = "Bat Wings"}));
    EXPECT_FALSE(game.sees({.text = "Equip"}));
    press(kCloseButton);
    ASSERT_TRUE(isOpen());

    // A total of 65 does not reach the third reward. Pressing its dimmed picture must add no
    // request to the two claims already made.
    press({.image = "vip_reward_3_dim"});
    EXPECT_THAT(game.log().requests(api::kShopReciveGift), SizeIs(2));
    EXPECT_EQ(record().wing_seq, 1);
    expectUsable();
    expectAgreementNowAndAfterARestart();
}

TEST_F(ShopPopupJourney, AClaimWithoutAnAnswerStaysClaimableUnlessTheServerSaysItWasPaid) {
    signIn(game, [](auto& state) { state.chargeTotal = 30; });
    openWithoutOffers(kGoldPanel);
    // This hook drops the replies of every endpoint, so the game cannot find out whether the claim
    // was paid. The reward has to stay, and the loop below presses it again.
    game.server().setReplyHook([](server::OutgoingReply& reply) { reply.dropped = true; });
    press({.image = "vip_reward_1.png"});
    confirm(kNetworkError);

    // Now only the claim's own replies are ruined and the others get through, so each reward must
    // disappear after its notice.
    spoil(api::kShopReciveGift, "{garbled");
    for (const char* reward : {"vip_reward_1.png", "vip_reward_2.png"}) {
        press({.image = reward});
        confirm(kNetworkError);
        EXPECT_FALSE(game.sees({.image = reward}));
    }
    expectUsable();
    expectAgreementNowAndAfterARestart();
}

TEST_F(ShopPopupJourney, AnOfferWhoseReplyIsLostIsDeliveredAndNotSoldAgain) {
    signIn(game);
    spoil(api::kShopChargeComplete, "");
    // Two rounds, because buying the first offer brings up the second on the next visit. Each
    // loses the reply to its completion, and neither may be offered again.
    for (int offer = 0; offer < 2; ++offer) {
        open(kGoldPanel);
        press(kOfferButton);
        press(kPay);
        confirm(kNetworkError);
        EXPECT_FALSE(game.sees(kOfferButton));
        expectUsable();
    }
    EXPECT_FALSE(game.sees({.image = "btn_limited"}));
    expectAgreementNowAndAfterARestart();
}

TEST_F(ShopPopupJourney, ATencentPlayerPaysInThatChannelsUnit) {
    signIn(game);
    // Both calls are left unanswered, so that the journey can supply the Tencent answers itself,
    // first the user's data and later the completion.
    game.activity().script(JavaCommandCode::Get360UserInfo, {});
    game.activity().script(JavaCommandCode::Buy360, {});
    openWithoutOffers(kCrossPanel);
    tapBuy(1);
    game.java("getTencentUserInfo", {"id", "key", "pf", "pfkey", "pay", "1", "", ""});
    game.stepSeconds(1);
    // Product 302 and the figure 300 must be the same in the request to the server and in the
    // message that starts the payment.
    EXPECT_THAT(game.log().requests(api::kShopChargeReady), ElementsAre(HasSubstr("payitem=302*300*1")));
    EXPECT_THAT(game.log().sent(JavaCommandCode::Buy360), ElementsAre(StartsWith("302:Cross330:Cross330:300:")));
    game.java("completeBuyTencent");
    emptyTheChest();
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(ShopPopupJourney, AnOfferThatTheOpenerAskedForClosesTheWholeShop) {
    signInToEmptyStage(game);
    game.stage().addChild(ShopPopup::create(nullptr, ShopTab::Package, PackageOffer::FirstCross));
    game.stepSeconds(1);
    // No tabs may show behind the offer, and closing it must leave no shop open.
    EXPECT_FALSE(game.sees({.image = "shop_tab"}));
    declineTheOffer();
    EXPECT_FALSE(isOpen());
}

TEST_F(ShopPopupJourney, TheItemPageSellsOnceACatalogueHasReachedIt) {
    signInToEmptyStage(game, [](auto& state) { state.gold = 50'000; });
    player().findShopItem(401)->setBuyCount(1);
    player().setIsBuyFirstCross(false);
    game.stage().addChild(ShopPopup::create(nullptr, ShopTab::Item))->showAni();
    // Fetched only after the popup is on the stage, since the item page fills from a list that
    // arrives while it is open.
    ServerRequest::getInstance().doGet(api::kShopGetShopList, withLoginToken());
    game.stepSeconds(1);
    game.snapshot("shop_item_page");
    // The icon's path comes from the player's own shop item, so the button is found whatever
    // picture item 601 carries.
    press({.image = player().findShopItem(601)->getIconPath()});
    EXPECT_TRUE(game.sees({.text = "Purchased"}));
    EXPECT_TRUE(agreesWithServer(game));
}

}  // namespace
