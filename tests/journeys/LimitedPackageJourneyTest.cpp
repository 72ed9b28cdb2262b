/*
 * Plays the limited package popup, opened from the lobby's event button: the overview, a package's
 * details, payment, the chest and the skin that a finished set brings. Purchases go through the
 * same steps as a player's, and the results are read from the screen, the request log and the
 * server's player. One test puts the popup on an empty stage to control which packages exist.
 */
#include "core/database/DatabaseManager.h"
#include "journeys/Shopper.h"
#include "shop/limited/LimitedCharacterPackagePopup.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kWitchHead = 10002;
constexpr int kFrostWitch = 10201;
const Find kWitchPrice{.text = "12 ¥"};

class LimitedPackageJourney : public Shopper {
protected:
    void open(const PlayerEdit& edit = {}) {
        signIn(game, edit);
        game.stepSeconds(1);
        press({.image = "btn_event"});
    }

    bool isOpen() const { return game.findNode<LimitedCharacterPackagePopup>() != nullptr; }

    void buyAChest() {
        press(kWitchPrice);
        press({.text = "Pay"});
        emptyTheChest();
    }
};

TEST_F(LimitedPackageJourney, TheLastPartOfASetBringsItsSkinWhichIsThenWorn) {
    // Two of the four parts are owned from the start, which gives the "2/4" below.
    open([](auto& state) {
        state.parts[kWitchHead] = {.copies = 1};
        state.parts[40002] = {.copies = 1};
    });
    game.snapshot("limited_overview");
    press({.image = "limit_question"});
    game.snapshot("limited_help");
    press({.text = "Go!"});
    EXPECT_TRUE(game.sees({.text = "Frost Witch 2/4"}));
    game.snapshot("limited_detail");

    // Two parts are lacking, so two chests must be enough. The loop stops early once a skin is
    // offered.
    for (int chests = 0; chests < 2 && !game.sees({.text = "Equip"}); ++chests) buyAChest();
    game.snapshot("limited_skin");
    EXPECT_EQ(DatabaseManager::getInstance().findPart(kWitchHead)->getSkinSeq(), 0) << "the preview dresses a copy";
    press({.text = "Equip"});
    press({.text = "Equip"});
    // Equip was pressed twice, yet the server may hear of it once.
    EXPECT_THAT(game.log().requests(api::kUserWearItem), SizeIs(1));
    EXPECT_FALSE(game.sees({.text = "Pay"})) << "no tap falls through to the price";
    EXPECT_EQ(serverPlayer(game).skinSeq, kFrostWitch);
    press(kCloseButton);
    EXPECT_TRUE(game.sees({.text = "Frost Witch 4/4"}));
    game.snapshot("limited_complete");

    buyAChest();
    EXPECT_FALSE(game.sees({.text = "Equip"})) << "the skin is presented once";
    press({.image = "limit_buy_button_back"});
    EXPECT_TRUE(game.sees({.text = "Ends in"}));
    press(kCloseButton);
    EXPECT_FALSE(isOpen());
    expectAgreementNowAndAfterARestart();
    EXPECT_THAT(player().findPart(kWitchHead)->getSkinList(), ElementsAre(kFrostWitch));
}

TEST_F(LimitedPackageJourney, AFailedPaymentLeavesItUsable) {
    open();
    press({.text = "Go!"});
    press(kWitchPrice);
    press({.text = "Cancel"});
    confirm({.text = "Payment was unsuccessful"});
    // The first failure was the player's cancelling; this one comes before the payment, from an
    // empty reply.
    spoil(api::kShopChargeReady, "");
    press(kWitchPrice);
    confirm(kNetworkError);
    press(kCloseButton);
    EXPECT_FALSE(isOpen());
    press({.image = "btn_event"});
    EXPECT_TRUE(isOpen()) << "the lobby takes touches again";
}

TEST_F(LimitedPackageJourney, ItShowsOnlyThePackagesThatExist) {
    signInToEmptyStage(game);
    for (const int gone : {411, 412}) {
        auto items = player().getShopItemInfo();
        std::erase_if(items, [gone](const auto& item) { return item->getProductSeq() == gone; });
        player().setShopItemInfo(items);
        game.stage().addChild(LimitedCharacterPackagePopup::create());
        game.stepSeconds(1);
        // Each pass starts from the list the last one shortened: without 411 one button is left
        // (412 - 411), without 412 as well none (412 - 412).
        EXPECT_THAT(game.texts(), Contains("Go!").Times(412 - gone));
        press(kCloseButton);
        EXPECT_FALSE(isOpen());
    }
}

}  // namespace
