/*
 * Follows the lobby's free chest from a newcomer's tutorial to the legendary chest it leaves
 * behind, and on to the plain one after that. The tests move the game's clock forward instead of
 * waiting, then compare the chest button, the gold shown and the player's record with the server.
 * Much of this builds on a finished tutorial, so that part is played through first.
 */
#include "LobbyJourney.h"
#include "engine/base/Clock.h"

using namespace testing;

namespace {

const Find kChest{.type = "FreeChestButton"};
const Find kReady{.text = "Settle rewards"};
const Find kLegendary{.image = "free_legendary_chest"};

class FreeChestJourney : public LobbyJourney {
protected:
    void playTutorial() {
        signInAsNewcomer(game);
        press(kChest);
        emptyChest();
        // The chat follows the last reward. It is tapped until it is gone, so the number of its
        // pages does not matter.
        game.waitFor({.type = "ChatDialog"});
        game.snapshot("lobby_chest_chat");
        while (game.sees({.type = "ChatDialog"})) game.tap({578, 106});
    }

    // Each digit is an image of its own, and the character after the last underscore of its name
    // is the digit. They are joined in tree order, so images ending in 1, 5 and 0 read as "150".
    std::string goldOnTopbar() {
        const engine::Node* number = lobby().topbar().childByTag(TopbarLayer::kGoldNumberTag);
        std::string digits;
        for (const ScreenNode& entry : game.tree()) {
            if (entry.node->parent() == number) digits += entry.image.at(entry.image.rfind('_') + 1);
        }
        return digits;
    }

    /// Through the tutorial to a lobby with nothing over it.
    void earnLegendaryChest() {
        // Has to be set before the tutorial ends, since attendance is asked for right after it and
        // its board would cover the chest.
        spoil(api::kUserUpdateAttend, R"({"status": 216})");
        playTutorial();
        game.stepSeconds(1.5);
    }
};

TEST_F(FreeChestJourney, TheTutorialLeavesOnlyTheChestWithinReach) {
    signInAsNewcomer(game);
    game.stepSeconds(0.7);
    game.snapshot("lobby_chest_guide");

    // The guide covers the lobby, and attendance waits until the tutorial is over.
    EXPECT_FALSE(lobbyAnswers());
    EXPECT_THAT(game.log().requests(api::kUserUpdateAttend), IsEmpty());
}

TEST_F(FreeChestJourney, TheTutorialEndsWithALegendaryChestAndTheFirstAttendance) {
    playTutorial();

    EXPECT_TRUE(agreesWithServer(game));
    EXPECT_THAT(game.log().requests(api::kGameOpenFreeBox),
                ElementsAre(AllOf(HasSubstr("league_seq=1"), HasSubstr("video_yn=0"))));
    game.stepSeconds(1);
    game.snapshot("lobby_legendary_chest");
    EXPECT_TRUE(game.sees(kLegendary));
    EXPECT_TRUE(game.sees({.text = "after 47 hours"}));
    game.waitFor({.text = "Daily bonus"});

    game.restart();
    game.waitForScene(SCENE_MAIN);
    EXPECT_TRUE(game.sees(kLegendary));
    EXPECT_FALSE(record().box_tutorial_yn);
}

TEST_F(FreeChestJourney, TheLegendaryChestOpensWhenItsTimeHasComeAndAPlainOneFollows) {
    earnLegendaryChest();
    // Leaves 3725 seconds until the chest opens: 3600 + 120 + 5, shown as 01:02:05, or a second
    // less if the clock has moved on.
    game.away(record().boxReadTime + record().box_time - engine::Clock::get().wallSeconds() - 3725);
    game.step();
    EXPECT_TRUE(game.sees({.text = "01:02:05"}) || game.sees({.text = "01:02:04"}));
    press(kChest);
    // The one request is from the tutorial; pressing a locked chest sends nothing.
    EXPECT_THAT(game.log().requests(api::kGameOpenFreeBox), SizeIs(1));
    EXPECT_TRUE(lobbyAnswers());

    game.away(3725);
    game.waitFor(kReady);
    EXPECT_FALSE(game.sees({.image = "chest_lock"}));
    press(kChest);
    EXPECT_EQ(game.findNode<RewardBox>()->getRewardBoxType(), UserGameInfo::kSpecialFreeBox);
    emptyChest();

    EXPECT_TRUE(agreesWithServer(game));
    EXPECT_EQ(goldOnTopbar(), std::to_string(record().gold));
    // The plain chest that follows has its own waiting time, so its icon is the "off" one.
    EXPECT_TRUE(game.sees({.image = "icon_nomal_off"}));
    EXPECT_FALSE(game.sees(kLegendary));
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(FreeChestJourney, ALegendaryChestThatExpiresLeavesAPlainOneThatLooksReady) {
    earnLegendaryChest();
    game.away(47.5 * kHour);
    // The label begins at 47 hours, so less than one is left after 47.5, and it still reads 1
    // instead of 0.
    game.waitFor({.text = "after 1 hours"});

    // Now 48.5 hours have gone by and the legendary chest is lost, without any tap.
    game.away(kHour);
    game.stepSeconds(1.1);

    EXPECT_FALSE(game.sees(kLegendary));
    EXPECT_TRUE(game.sees({.image = "icon_nomal_on"}));
    EXPECT_TRUE(game.sees(kReady));
}

TEST_F(FreeChestJourney, AReplyWithoutAChestGivesTheLobbyBack) {
    signIn(game);
    // In turn a lost transfer, text that is not JSON, an error status, a success without a reward,
    // and an empty reward. None may show an error or leave the lobby blocked.
    for (const char* body : {"", "no json", R"({"status": 1})", R"({"status": 0})", R"({"status": 0, "reward": {}})"}) {
        SCOPED_TRACE(body);
        spoil(api::kGameOpenFreeBox, body);
        press(kChest);

        EXPECT_TRUE(game.sees(kReady));
        EXPECT_FALSE(game.sees(kNetworkError));
        EXPECT_TRUE(lobbyAnswers());
    }
    // Each failure left the chest ready to press, so five rounds make five requests.
    EXPECT_THAT(game.log().requests(api::kGameOpenFreeBox), SizeIs(5));
    EXPECT_TRUE(agreesWithServer(game)) << "the server has opened the chest whose reply was lost";
    EXPECT_EQ(goldOnTopbar(), std::to_string(record().gold));
}

}  // namespace
