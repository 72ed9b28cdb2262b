#pragma once

#include <gmock/gmock.h>

#include "GameServer.h"
#include "core/player/UserInfo.h"
#include "shop/ShopItem.h"
#include "support/JourneySteps.h"
#include "support/SignedIn.h"
#include "widgets/reward/RewardBox.h"

/// What the journeys through the shops have in common.
class Shopper : public testing::Test {
protected:
    static inline const Find kNetworkError{.text = "Network connection is unstable"};
    static inline const Find kSpinner{.image = "common_ui_loading"};
    static inline const Find kCloseButton{.image = "common_ui_close_n"};

    void TearDown() override { EXPECT_THAT(game.log().missing, testing::IsEmpty()); }

    static UserInfo& player() { return UserInfo::getInstance(); }
    static UserGameInfo& record() { return player().getUserGameInfo(); }

    /// Taps it, and lets whatever follows slide into place.
    void press(const Find& query) {
        game.waitFor(query);
        game.tap(query);
        game.stepSeconds(1);
    }

    /// Closes the notice by its own button, also when the toast of a mission that the purchase completed lies over it.
    void confirm(const Find& notice) {
        game.waitFor(notice);
        game.stepSeconds(0.6);
        press({.text = "Confirm", .beside = notice.text});
        EXPECT_FALSE(game.sees(notice));
    }

    /// Taps through each of the chest's rewards.
    void emptyTheChest() {
        game.waitFor({.type = "RewardBox"});
        const std::size_t rewards = game.findNode<RewardBox>()->getRewardItemList().size();
        game.stepSeconds(3.5);
        for (std::size_t i = 0; i < rewards; ++i) {
            const bool isPart = game.findNode<RewardBox>()->getRewardItemList()[i].kind == RewardInfoKind::Part;
            press(isPart ? Find{.text = "Confirm"} : kCloseButton);
        }
        ASSERT_EQ(game.findNode<RewardBox>(), nullptr);
    }

    /// The server carries the endpoint's requests out, but the game gets `body`; an empty one fails the transfer.
    void spoil(const Endpoint& endpoint, const std::string& body) { spoilReplies(game, endpoint, body); }

    void restart() {
        game.restart();
        game.waitForScene(SCENE_MAIN);
    }

    void expectAgreementNowAndAfterARestart() {
        for (const bool restarted : {false, true}) {
            if (restarted) restart();
            EXPECT_TRUE(agreesWithServer(game)) << "restarted: " << restarted;
            EXPECT_EQ(record().charge_total, serverPlayer(game).chargeTotal);
            EXPECT_EQ(player().getAvatar()->getWingSeq(), serverPlayer(game).wingSeq);
            EXPECT_EQ(player().getAvatar()->getHead()->getSkinSeq(), serverPlayer(game).skinSeq);
        }
    }

    GameDriver game;
};
