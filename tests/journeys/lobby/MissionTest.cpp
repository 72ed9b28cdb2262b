/*
 * Collects mission rewards and checks that each is paid once, shown properly and kept, even when
 * its reply is bad or late. Progress is made on the server, by editing the player or posting
 * results, and the game is restarted to read it; event missions come from a spoiled list. The
 * checks compare the window, the marks on the lobby buttons, the requests sent and the agreement
 * of the local record with the server.
 */
#include "LobbyJourney.h"

using namespace testing;

namespace {

const Find kCollect{.text = "Collect"};
const Find kWindow{.type = "MissionViewLayer"};

// Complete at one of one, so it can be collected at once, and it pays two of part 40004. The 90062
// seconds left are one day, 01:01:02.
const std::string kPartMission = R"({"status": 0, "mission_list": [{"mission_seq": 9001, "mission_type": 3,
    "mission_kind_type": 99, "mission_name": "Dig up a prize", "mission_number": 1, "mission_all_number": 1, "reward_type": 4,
    "reward_val": 2, "item_seq": 40004, "expired_date": 90062}]})";

class MissionJourney : public LobbyJourney {
protected:
    // The list is spoiled only after signing in, so the sign-in itself runs on the server's own
    // replies.
    void openPartMission() {
        signIn(game);
        spoil(api::kUserSelectMission, kPartMission);
        press(kMissionButton);
    }
};

TEST_F(MissionJourney, ARewardIsPaidOnceAndTheNextOfItsChainTakesItsPlace) {
    signIn(game);
    EXPECT_FALSE(isMarked(LobbyButton::Missions));
    // This changes the server's copy alone; the running game learns of it by the restart below.
    game.server().editPlayer("Tester", [](server::PlayerState& player) { player.clearStage = 3; });
    game.restart();
    game.waitForScene(SCENE_MAIN);
    EXPECT_TRUE(isMarked(LobbyButton::Missions));
    // Read after the restart and before anything is collected, as the base for the ten crosses
    // expected later.
    const int crosses = record().cash;

    press(kMissionButton);
    game.stepSeconds(0.8);
    game.snapshot("lobby_missions");
    EXPECT_TRUE(game.sees({.text = "Clear arcade stage 3"}));
    // The second tap comes before any frame has passed and must not send a second request.
    game.tap(kCollect);
    game.tap(kCollect);
    game.step(2);

    EXPECT_THAT(game.log().requests(api::kUserReciveMissionReward),
                ElementsAre(HasSubstr("mission_seq=101&mission_type=1")));
    EXPECT_EQ(record().cash, crosses + 10);
    EXPECT_TRUE(agreesWithServer(game));
    // The next mission of the chain asks for stage 10, and the player has cleared 3, so its row
    // must not offer a reward.
    EXPECT_TRUE(game.sees({.text = "Clear arcade stage 10"}));
    EXPECT_FALSE(game.sees(kCollect));

    press({.text = "Daily\nmission"});
    EXPECT_TRUE(game.sees({.text = "Open a chest"}));
    press(kClose);
    EXPECT_FALSE(isMarked(LobbyButton::Missions));
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(MissionJourney, AChestFinishesTheDailyMissionWhichThenStaysDone) {
    signIn(game);
    press({.type = "FreeChestButton"});
    game.waitFor({.text = "[Open a chest]"});
    emptyChest();
    EXPECT_TRUE(isMarked(LobbyButton::Missions));

    press(kMissionButton);
    press(kCollect);

    // Unlike the chain above, a daily mission has no successor and keeps its row.
    EXPECT_TRUE(game.sees({.text = "Done"}));
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(MissionJourney, APartIsShownWhenWonAndTheBackKeyBringsTheTopBarBack) {
    openPartMission();
    // The count began at 01:01:02, so this text appears after two seconds and shows that the clock
    // runs.
    game.waitFor({.text = "1Day 01:01:00"});
    game.snapshot("lobby_event_missions");
    spoil(api::kUserReciveMissionReward, R"({"status": 0, "reward": {"item_seq": 40004, "add_count": 2}})");

    press(kCollect);
    game.stepSeconds(1.5);
    game.snapshot("lobby_mission_part");
    EXPECT_TRUE(game.sees({.type = "ItemGetPopup"}));
    // The popup hides the top bar. Whoever closes it must bring the bar back, and the back key is
    // one of the ways to do so.
    EXPECT_FALSE(lobby().topbar().isVisible());
    const AvatarParts& part = *UserInfo::getInstance().findPart(40004);
    EXPECT_TRUE(part.getIsGet());
    EXPECT_EQ(part.getCount(), 2);

    game.back();
    EXPECT_TRUE(lobby().topbar().isVisible());
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(MissionJourney, ConfirmingAWonPartReturnsToTheList) {
    openPartMission();
    spoil(api::kUserReciveMissionReward, R"({"status": 0, "reward": {"item_seq": 40004, "add_count": 2}})");
    press(kCollect);

    press(kConfirm);

    EXPECT_TRUE(game.sees({.text = "Done"}));
    press(kClose);
    EXPECT_FALSE(game.sees(kWindow));
}

TEST_F(MissionJourney, APartThatComesAfterTheWindowHasClosedIsStillThePlayers) {
    signIn(game);
    // Five results with one finish move each complete the mission for five. They are posted
    // straight to the server, without battles, so the game has to restart before it shows them.
    for (int stage = 1; stage <= 5; ++stage) {
        ServerRequest::getInstance().doPost(
            api::kGameFinishArcadeGame,
            withLoginToken(
                {{"chapter", "1"}, {"stage", std::to_string(stage)}, {"success_yn", "1"}, {"fatality_count", "1"}}));
    }
    game.step(2);
    game.restart();
    game.waitForScene(SCENE_MAIN);
    press(kMissionButton);
    press({.text = "Ongoing\nmission"});
    game.stepSeconds(0.5);
    const float titleY = game.waitFor({.text = "Land 5 finish moves"}).box.center().y;

    // The tap is placed relative to the mission's title because other rows may carry the same
    // button. The back key follows with no frame between, so the window is closed before the reply
    // is taken in.
    game.tap(engine::Vec2{510, titleY - 96});
    game.back();
    game.step(2);

    EXPECT_EQ(UserInfo::getInstance().findPart(40005)->getCount(), 1);
    EXPECT_TRUE(agreesWithServer(game));
    EXPECT_TRUE(lobby().topbar().isVisible());
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(MissionJourney, AFailedRewardCanBeAskedForAgain) {
    openPartMission();
    // No reply, a refusal that still carries a reward, and a success without one: none may count
    // as paid, and each must leave the button usable. Hence the three requests below.
    for (const char* body : {"", R"({"status": 1, "reward": {}})", R"({"status": 0})"}) {
        SCOPED_TRACE(body);
        spoil(api::kUserReciveMissionReward, body);
        press(kCollect);
        game.waitFor(kNetworkError);
        press(kConfirm);
    }
    EXPECT_THAT(game.log().requests(api::kUserReciveMissionReward), SizeIs(3));

    // 26 hours are 93600 seconds, more than the 90062 that the mission had left, so it must drop
    // out of the open window.
    game.away(26 * kHour);
    game.waitFor({.text = "There are no event missions available"});
}

TEST_F(MissionJourney, WithoutAListTheWindowStillCloses) {
    signIn(game);
    // A refused list leaves an open window without an error, while the absent reply further down
    // brings up an error whose confirmation closes the window.
    spoil(api::kUserSelectMission, R"({"status": 1})");
    press(kMissionButton);
    press({.text = "Event Mission"});
    EXPECT_FALSE(game.sees(kNetworkError));
    press(kClose);
    EXPECT_FALSE(game.sees(kWindow));

    spoil(api::kUserSelectMission, "");
    press(kMissionButton);
    press(kConfirm);
    EXPECT_FALSE(game.sees(kWindow));
}

}  // namespace
