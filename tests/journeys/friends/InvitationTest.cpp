/*
 * Checks what reaches a player in the lobby from outside: friends' challenges, whether pushed by
 * the device or listed by the server, and also rewarded adverts and a demanded update. A challenge
 * arrives through the Java bridge or a requested list, shows an invitation, and the answer goes
 * back under the challenge's number. The tests follow that path to its refusals, lost opponents
 * and odd replies, and check that the lobby can be used afterwards.
 */
#include "core/app/GameApp.h"
#include "core/scene/SceneManager.h"
#include "journeys/friends/InvitationJourney.h"
#include "online/LoadBalancingListener.h"

using namespace testing;

namespace {

LoadBalancingListener& photon() {
    return LoadBalancingListener::getInstance();
}

TEST_F(InvitationJourney, TheAnswerIsForTheFriendWhoIsNamed) {
    // A push without a challenge number could not be answered, so no invitation appears.
    showPush("Ann", "");
    EXPECT_FALSE(game.sees(kInvitation));

    showPush("Ann", "5");
    // Eve's push comes while Ann's invitation is still up and must change neither the name, the
    // room nor the number: the refusal below carries 5, not 6.
    showPush("Eve", "6");
    game.snapshot("invitation");
    EXPECT_TRUE(game.sees({.text = "[Ann] Your friend challenges you"}));
    EXPECT_EQ(record().roomname, "AnnA1Z2H3Tester");
    EXPECT_FALSE(lobbyAnswers());

    press(kNo);
    EXPECT_THAT(answers(), ElementsAre(StartsWith("accept_yn=2&fight_apply_seq=5&")));
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(InvitationJourney, AnAcceptanceThatComesToNothingLeavesTheRoom) {
    // Withdrawn already; and still open, but the challenger never comes.
    for (const char* reply : {R"({"status":134})", R"({"status":0})"}) {
        spoil(api::kGameAcceptDecline, reply);
        showPush("Ann", "5");
        press(kYes);
        // An acceptance that is refused at once may never show the waiting panel, hence the
        // condition.
        if (game.sees(kWaiting)) game.snapshot("invitation-waiting");
        game.waitFor(kCancelled, 61);
        press(kConfirm);
        EXPECT_FALSE(game.sees(kWaiting));
        // The panel, the friend-fight flag and the room all have to be given up, or the second
        // round would start from a half-finished battle.
        EXPECT_FALSE(photon().getIsFriendFight());
        EXPECT_FALSE(photon().getClient().isInRoom());
        EXPECT_TRUE(lobbyAnswers());
    }
}

TEST_F(InvitationJourney, TheListOfWaitingChallengesShowsItsFirstAndReportsTheRole) {
    struct Case {
        const char* reply;
        bool invites;
        std::size_t reports;
    };
    // A reply with a fight_apply_list, even an empty one, leads to one report; a lost reply or a
    // missing list leads to none. The nameless first entry brings up no "[Ann]". The inviting case
    // stands last, as nothing here closes its invitation.
    for (const Case& each : {Case{R"({"status":0})", false, 0}, Case{"", false, 0},
                             Case{R"({"status":0,"fight_apply_list":[]})", false, 1},
                             Case{R"({"status":0,"fight_apply_list":[{},{"name":"Eve"}]})", false, 1},
                             Case{R"({"status":0,"fight_apply_list":[{"name":"Ann"},{"name":"Eve"}]})", true, 1}}) {
        SCOPED_TRACE(each.reply);
        spoil(api::kGameApplyFriendList, each.reply);
        game.takeLog();
        GameApp::requestCheckFriendFight();
        game.stepSeconds(0.6);
        EXPECT_EQ(game.sees({.text = "[Ann]"}), each.invites);
        EXPECT_FALSE(game.sees(kNetworkError));
        EXPECT_THAT(game.log().sent(JavaCommandCode::RoleReport360),
                    AllOf(SizeIs(each.reports), Each(HasSubstr("enterServer"))));
    }
}

TEST_F(InvitationJourney, AFriendBattleIsNotInterruptedAndCanBeLeftForTheLobbyFromAnyScreen) {
    SceneManager& scenes = SceneManager::getInstance();
    // An empty node stands in for the battle, so that the scene can change without a real one
    // being set up.
    scenes.factories().battle = [](const BattleSetup&) { return engine::Node::create(); };
    press({.image = "btn_shop"});
    game.waitForScene(SCENE_SHOP);
    scenes.changeGameScene(GameMode::Network, 1, "8812");
    game.step();
    showPush("Ann", "5");
    EXPECT_FALSE(game.sees(kInvitation));
    EXPECT_THAT(record().roomname, IsEmpty());

    // The battle was entered from the shop, yet leaving it has to end in the lobby.
    scenes.changeScene(SCENE_GAME, SCENE_MAIN);
    game.stepSeconds(1.5);
    // Has to stop the test on failure, because lobbyAnswers() dereferences the scene it finds.
    ASSERT_NE(game.findNode<MainScene>(), nullptr);
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(InvitationJourney, AWatchedAdvertIsPaidByTheServer) {
    // Both the server's record and the local one are set to 1 heart, so they agree before the
    // adverts and the later comparison means something.
    game.server().editPlayer("Tester", [](server::PlayerState& player) { player.heart = record().heart = 1; });
    const int gold = record().gold;
    for (const int kind : {1, GameApp::kHeartAd}) {
        GameApp::androidShowAD(kind);
        press({.text = "Collect reward"});
        game.stepSeconds(31);
    }
    // The game sends a charge number, not an amount: kind 1 asks for 204 and the heart advert for
    // 105.
    EXPECT_THAT(game.log().requests(api::kMobileChargeResource),
                ElementsAre(StartsWith("charge_seq=204&"), StartsWith("charge_seq=105&")));
    EXPECT_GT(record().gold, gold);
    EXPECT_GT(record().heart, 1);
    EXPECT_TRUE(agreesWithServer(game));
}

// The first check gets the server's own reply and leaves the lobby free. With the flag at "Y" the
// message is still there after Confirm, so it cannot be dismissed.
TEST_F(InvitationJourney, ADemandedUpdateBlocksTheGame) {
    GameApp::requestCheckAppVersion();
    game.stepSeconds(0.6);
    EXPECT_TRUE(lobbyAnswers());
    spoil(api::kUserCheckAppVersion, R"({"status":0,"update_yn":{"update_yn":"Y","app_version":"99.0.0"}})");
    GameApp::requestCheckAppVersion();
    press(kConfirm);
    EXPECT_TRUE(game.sees({.text = "Please update"}));
}

}  // namespace
