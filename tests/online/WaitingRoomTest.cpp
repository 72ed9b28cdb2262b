/*
 * Takes the battle waiting room through searching, starting, being invited and browsing its
 * popups, against a test server whose player and replies can be altered. Each test calls enter
 * first, which signs in and opens the room, and then mostly presses and waits. The log of start
 * requests is the main evidence, as it tells whether a search ever led to a match. Several waits
 * are measured against the six ticks after which the computer steps in.
 */
#include <gmock/gmock.h>

#include "GameServer.h"
#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "engine/io/KeyValueStore.h"
#include "support/SignedIn.h"
#include "widgets/layout/TouchStatus.h"

namespace {

using namespace std::string_literals;
using testing::IsEmpty;
using testing::SizeIs;

class WaitingRoomTest : public testing::Test {
protected:
    ~WaitingRoomTest() override { EXPECT_THAT(game_.log().missing, IsEmpty()); }

    void enter(const PlayerEdit& edit = {}, bool tutorialDone = true) {
        signInToEmptyStage(game_, edit);
        // Has to be stored before the scene opens, as it decides whether the tutorial covers the
        // room.
        engine::KeyValueStore::get().setBool(storeKey::kLeagueTutorialDone, tutorialDone);
        SceneManager::getInstance().changeScene(SCENE_MAIN, SCENE_BATTLE_WAITING_ROOM);
        game_.waitForScene(SCENE_BATTLE_WAITING_ROOM);
        game_.stepSeconds(1.5);
    }
    void press(const Find& query, double seconds = 1) {
        game_.tap(query);
        game_.stepSeconds(seconds);
    }
    void answer(const Endpoint& endpoint, const std::string& body) {
        // The hook runs after this call has returned, so it holds its own copies of path and body.
        // Replies to other paths pass unchanged.
        game_.server().setReplyHook([path = std::string(endpoint.path), body](server::OutgoingReply& reply) {
            if (reply.path == path) reply.body = body;
        });
    }
    std::vector<std::string> startRequests() const { return game_.log().requests(api::kGameStartGame); }

    const Find kStart{.image = "arcade_game_start_n"};
    const Find kClose{.image = "common_ui_close"};
    GameDriver game_;
};

TEST_F(WaitingRoomTest, AloneThePlayerGetsTheComputerAfterSixTicks) {
    enter({}, false);
    game_.snapshot("versus-tutorial");
    EXPECT_FALSE(game_.sees(kStart));
    // Three taps go through the tutorial's lines; only then does the start button work.
    for (int line = 0; line < 3; ++line) {
        game_.tap({360, 150});
        game_.stepSeconds(0.5);
    }
    game_.snapshot("versus-room");

    // Taps twice with no time between, so the single request below also proves that a double tap
    // starts one search.
    game_.tap(kStart);
    press(kStart, 5.9);
    game_.snapshot("versus-search");
    EXPECT_THAT(startRequests(), IsEmpty());
    // From 5.9 to 6.3 seconds: the sixth tick falls in between, and the request goes out with it.
    game_.stepSeconds(0.4);
    ASSERT_THAT(startRequests(), SizeIs(1));
    // Once the match is requested, the back key must not keep the fight from opening.
    game_.back();
    game_.waitForScene(SCENE_GAME);
    EXPECT_EQ(UserInfo::getEnemyInstance().getFlag(), PlayerKind::Computer);
    EXPECT_EQ(serverPlayer(game_).heart, 4);
    EXPECT_TRUE(agreesWithServer(game_));
}

TEST_F(WaitingRoomTest, RefusedStartLeavesAWorkingScreenAndAGarbledOneLeadsToTheLobby) {
    enter();
    answer(api::kGameStartGame, R"({"status":999})");
    // Seven seconds cover the six ticks and the reply. The second start works only if the refusal
    // has left the screen usable.
    press(kStart, 7);
    answer(api::kGameStartGame, "<html>");
    press(kStart, 7);
    EXPECT_THAT(startRequests(), SizeIs(2));
    // The unreadable reply raises a message, and confirming it leads to the lobby.
    press({.text = "Confirm"});
    game_.waitForScene(SCENE_MAIN);
}

TEST_F(WaitingRoomTest, ADeclinedChallengeDoesNotFreeTheButtonsDuringASearch) {
    enter();
    press(kStart);
    // Posts the status that would free the buttons, while the search still holds them. The press
    // that follows must therefore ask for no ranking.
    TouchStatusNotification::post(TouchStatusNotification::kBattle, TouchStatus::Uncovered);
    press({.text = "LEAGUE POINT"});

    EXPECT_THAT(game_.log().requests(api::kUserSelectRanking), IsEmpty());
    // The search has gone on regardless and ends in the fight.
    game_.stepSeconds(5);
    game_.waitForScene(SCENE_GAME);
}

TEST_F(WaitingRoomTest, AnInvitationCannotBeAcceptedOnceAMatchIsPaidFor) {
    const Find invitation{.type = "PushNotification"};
    const auto invite = [this] {
        game_.java("receivePushFriendFight", {"Ann"s, "0"s, "5"s});
        game_.stepSeconds(0.1);
    };
    enter();
    press(kStart);
    // During the search an invitation may still appear, since no match has been requested yet.
    invite();
    EXPECT_TRUE(game_.sees(invitation));
    // Stops as soon as the request is logged, so the next check tells that the invitation goes
    // away with it.
    ASSERT_TRUE(game_.stepUntil([&] { return !startRequests().empty(); }));
    EXPECT_FALSE(game_.sees(invitation));
    invite();
    EXPECT_FALSE(game_.sees(invitation));
    game_.waitForScene(SCENE_GAME);
}

TEST_F(WaitingRoomTest, WithoutAHeartNothingIsSearchedAndTheShopIsOffered) {
    enter([](server::PlayerState& player) { player.heart = 0; });
    press(kStart);
    press({.text = "No"});
    press(kStart);
    // Eight seconds is longer than a search takes, so a hidden one would show up in the requests.
    press({.text = "Yes"}, 8);
    EXPECT_THAT(startRequests(), IsEmpty());
}

TEST_F(WaitingRoomTest, LeagueListRankingAndProfileOpenAndClose) {
    enter([](server::PlayerState& player) {
        player.leaguePoint = 850;
        player.achievePoint = 40;
    });
    press({.image = "league_5"}, 3);
    game_.snapshot("versus-leagues");
    EXPECT_TRUE(game_.sees({.text = "800+"}));
    EXPECT_FALSE(game_.sees({.image = "char_lock"}));
    // Dragging down scrolls back to leagues that 850 points do not reach, which are the ones with
    // a lock.
    game_.drag({360, 200}, {360, 1200});
    game_.stepSeconds(1);
    game_.snapshot("versus-leagues-locked");
    EXPECT_TRUE(game_.sees({.image = "char_lock"}));
    press(kClose);

    press({.text = "LEAGUE POINT"});
    game_.snapshot("versus-ranking");
    // The separator between rows is no player, so pressing it must ask for no profile.
    press({.image = "ranking_line"});
    EXPECT_THAT(game_.log().requests(api::kUserSelectTargetInfo), IsEmpty());
    press({.text = "Rank.1"});
    game_.snapshot("versus-profile");
    EXPECT_TRUE(game_.sees({.text = "PLAYER PROFILE"}));
    press(kClose);
    press({.text = "Friend Rank"});
    EXPECT_FALSE(game_.sees({.text = "Rank.2"}));
    press(kClose);

    // Set only now, so the ranking opened earlier got the server's normal reply.
    answer(api::kUserSelectRanking, R"({"status":139})");
    press({.text = "LEAGUE POINT"});
    EXPECT_TRUE(game_.sees({.text = "Ranking is being settled."}));
    press({.text = "Confirm"});
    game_.waitForScene(SCENE_MAIN);
}

}  // namespace
