/*
 * Buys from the money shop by tapping rows and popup buttons, then compares the requests, the
 * player on the server and the player in the game. A test calls arriveWith() first, as it signs in
 * and makes the topbar that open() hands to the shop. Between open() and close() it pairs tapRow()
 * with answer() for the popups that follow.
 */
#include "shop/money/MoneyShopScene.h"

#include <gmock/gmock.h>

#include "core/player/UserInfo.h"
#include "support/SignedIn.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace testing;

namespace {

class MoneyShop : public Test {
protected:
    void arriveWith(int crosses) {
        signInToEmptyStage(game, [crosses](server::PlayerState& player) { player.cash = crosses; });
        topbar = engine::makeRef<TopbarLayer>();
        game.stage().addChild(topbar);
    }

    void open(MoneyShopFace face) {
        const auto shop = engine::makeRef<MoneyShopScene>(*topbar, face);
        game.stage().addChild(shop, 1);
        shop->showAni();
        game.stepSeconds(1);
        game.snapshot(fmt::format("money_shop_{}", static_cast<int>(face)));
    }

    // Row 0 lies at height 935 and each further row 180 lower, so row 2 is tapped at 575.
    void tapRow(int row) {
        game.tap(engine::Vec2{547, 935 - 180 * row});
        game.stepSeconds(1);
    }

    // Waiting for the message ties the tap to the right popup, since "Confirm" is the button of
    // refusals and of completed purchases alike.
    void answer(const std::string& message, const std::string& button) {
        game.waitFor({.text = message});
        game.tap({.text = button});
        game.stepSeconds(1);
    }

    void close() {
        game.tap({.image = "common_ui_close"});
        game.step();
        EXPECT_EQ(game.findNode<MoneyShopScene>(), nullptr);
        EXPECT_THAT(game.log().missing, IsEmpty());
    }

    std::vector<std::string> charges() const { return game.log().requests(api::kMobileChargeResource); }

    GameDriver game;
    engine::Ref<TopbarLayer> topbar;
};

TEST_F(MoneyShop, SellsGoldAndHeartsWhileTheCrossesLast) {
    arriveWith(25);
    // A copy, so the gains at the end are measured against figures that the purchases leave alone.
    const server::PlayerState before = serverPlayer(game);

    open(MoneyShopFace::Gold);
    tapRow(1);
    answer("Really purchase?", "Yes");
    answer("Not enough Crosses!", "Confirm");
    tapRow(0);
    answer("Really purchase?", "No");
    tapRow(0);
    answer("Really purchase?", "Yes");
    answer("Purchase completed.", "Confirm");
    close();

    open(MoneyShopFace::Heart);
    tapRow(0);
    tapRow(1);
    answer("Really purchase?", "Yes");
    answer("Purchase completed.", "Confirm");
    tapRow(1);
    answer("Not enough Crosses!", "Confirm");
    close();

    // Six taps make three charges. The answer "No", the tap on heart row 0 and the last tap on
    // heart row 1 send none, while gold row 1 is refused only after its request has gone out.
    EXPECT_THAT(charges(), ElementsAre(HasSubstr("seq=202"), HasSubstr("seq=201"), HasSubstr("seq=101")));
    EXPECT_EQ(serverPlayer(game).gold, before.gold + 20'000);
    EXPECT_EQ(serverPlayer(game).heart, before.heart + 10);
    EXPECT_TRUE(agreesWithServer(game));
    EXPECT_THAT(game.log().sent(JavaCommandCode::InAppConsume), IsEmpty());
}

TEST_F(MoneyShop, TheActivityReportsAPurchaseOfCrossesToTheOpenShopOnly) {
    arriveWith(0);
    // A fixed key gives the check of the log below a text to look for.
    game.server().setReplyHook([](server::OutgoingReply& reply) {
        if (reply.path == api::kMobileRandomKey.path) reply.body = R"({"status": 0, "random_key": "hushhush"})";
    });
    // The third text holds an ampersand to show that it is encoded in the request, where a bare
    // one would begin a new field.
    const std::vector<java::Value> receipt{"302", "cash_5000", "a&b", "", ""};

    open(MoneyShopFace::Cross);
    tapRow(2);
    answer("not on sale", "Confirm");
    tapRow(1);
    EXPECT_THAT(game.log().requests(api::kMobileRandomKey), ElementsAre(HasSubstr("charge_seq=302")));
    EXPECT_THAT(game.log().lines, Contains(HasSubstr("cash_5000")));
    EXPECT_THAT(game.log().lines, Each(Not(HasSubstr("hushhush"))));

    game.java("checkPurchase", receipt);
    answer("Purchase completed.", "Confirm");
    EXPECT_EQ(UserInfo::getInstance().getUserGameInfo().cash, 100);
    EXPECT_TRUE(agreesWithServer(game));
    EXPECT_THAT(game.log().sent(JavaCommandCode::InAppConsume), ElementsAre("Consume"));
    close();

    // The shop is closed, so neither report may lead to a charge: the list still holds the single
    // one made while it was open.
    game.java("checkPurchase", receipt);
    game.java("buyFail");
    game.step();
    EXPECT_THAT(charges(), ElementsAre(EndsWith("product_id=cash%5F5000&token=a%26b")));
}

}  // namespace
