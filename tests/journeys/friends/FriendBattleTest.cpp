/*
 * Runs two games side by side, Ann's in this process and Bob's as a remote one, and takes them
 * through friend challenges. SetUp makes them friends through the screens themselves; after that a
 * test lets one side challenge, the other answer, and both fight or recover from a failure.
 * Waiting goes through the shared PlayerPair, because what one player sees depends on the other's
 * progress. Most journeys end by showing that Ann is free again: back on her screen, out of the
 * room, or able to play another mode.
 */
#include <gmock/gmock.h>

#include "GameServer.h"
#include "core/player/UserInfo.h"
#include "engine/io/KeyValueStore.h"
#include "journeys/friends/InvitationJourney.h"
#include "online/LoadBalancingListener.h"
#include "support/JourneySteps.h"
#include "support/PlayerPair.h"
#include "support/SignedIn.h"

using namespace testing;

namespace {

const Find kFriends{.image = "btn_friends"};
const Find kFriendsWindow{.type = "FriendScene"};
const Find kChallenge{.text = "Challenge"};
const Find kResult{.type = "GameResultScene"};

/// Ann and Bob have just become friends, and stand in their lobbies.
class FriendBattleJourney : public Test {
protected:
    // The order matters: Ann's invitation has to be sent before Bob opens his window, where he
    // finds it under Request. Both close the window, so every test starts from a plain lobby.
    void SetUp() override {
        press(ann(), kFriends);
        press(ann(), {.text = "Friends", .type = "Label"});
        ann().tap({.type = "EditBox"});
        ann().type("Bob");
        ann().enter();
        press(ann(), {.image = "btn_select"});
        press(ann(), {.text = "Invite"});
        press(ann(), kClose);

        press(bob(), kFriends);
        press(bob(), {.text = "Request"});
        press(bob(), {.text = "Accept"});
        press(bob(), kClose);
    }
    void TearDown() override { EXPECT_THAT(ann().log().missing, IsEmpty()); }

    GameDriver& ann() { return pair.local(); }
    RemoteGame& bob() { return pair.remote(); }

    // A template because Ann's GameDriver and Bob's RemoteGame are different types that share only
    // the calls used here, such as find.
    template <class Game>
    void await(Game& game, const Find& thing, double seconds = GameDriver::kPatienceSeconds) {
        // The temporary string from describe lives until the whole call has returned, so the
        // pointer stays valid during the wait.
        pair.stepUntil(
            describe(thing).c_str(), [&] { return game.find(thing).has_value(); }, seconds);
    }
    template <class Game>
    void press(Game& game, const Find& button) {
        pair.press(game, button);
    }
    template <class Game>
    void challenge(Game& challenger) {
        // The friends window can still be open after an earlier battle, and its button is pressed
        // only when it is not. The method returns once the waiting notice is up, so the challenge
        // is under way when the other side acts.
        if (!challenger.find(kFriendsWindow)) press(challenger, kFriends);
        press(challenger, kChallenge);
        await(challenger, kWaiting);
    }
    void waitForPlay() {
        pair.stepUntil("the fight", [&] { return pair.localIsPlaying() && pair.remoteIsPlaying(); });
    }
    /// Ann wins, and both close the result.
    void fightAndReturn() {
        waitForPlay();
        // Only Ann makes moves, one every 0.3 seconds, which is what lets her win.
        pair.stepUntil("the end of the fight", [&] {
            pair.playLocalMove();
            pair.stepSeconds(0.3);
            return !pair.localIsPlaying();
        });
        pair.waitForScene(SCENE_GAME_RESULT);
        ann().snapshot("friend-result");
        while (ann().sees(kResult)) press(ann(), kClose);
        while (bob().find(kResult)) press(bob(), kClose);
    }
    /// From the lobby, with or without the friends window.
    void expectAnnOutOfTheChallenge() {
        // A challenge leaves three traces: the notice on the screen, the friend-fight flag and the
        // room. Any one of them left over could disturb the next match.
        EXPECT_FALSE(ann().sees(kWaiting));
        EXPECT_FALSE(LoadBalancingListener::getInstance().getIsFriendFight());
        EXPECT_FALSE(LoadBalancingListener::getInstance().getClient().isInRoom());
    }
    void openArcade() {
        // Past the guided stages, and with no new opponent to introduce.
        constexpr int kCleared = 3;
        ann().server().editPlayer(PlayerPair::kLocalName,
                                  [](server::PlayerState& player) { player.clearStage = kCleared; });
        // Ann is signed in already, so the local copy is set along with the server's; editing the
        // server alone would leave the two apart.
        UserInfo::getInstance().getUserGameInfo().cleararcadestage = kCleared;
        engine::KeyValueStore::get().setInt("new_challenger", kCleared);
        press(ann(), {.image = "btn_single"});
    }
    template <class Game>
    void openVersus(Game& game) {
        if (game.find(kFriendsWindow)) press(game, kClose);
        press(game, {.image = "btn_vs"});
    }
    void expectBothCanMeetInVersus() {
        openVersus(ann());
        openVersus(bob());
        pair.waitForScene(SCENE_BATTLE_WAITING_ROOM);
        press(ann(), {.image = "arcade_game_start_n"});
        press(bob(), {.image = "arcade_game_start_n"});
        waitForPlay();
        // Both searched at the same time, and the opponent's name shows that they met each other
        // and not someone else.
        EXPECT_EQ(UserInfo::getEnemyInstance().getUserIDInfo().nick_name, "Bob");
    }

    PlayerPair pair;
};

TEST_F(FriendBattleJourney, FriendsFightTwiceAndReturnToWhereTheyWere) {
    // Kept for comparison after two fights, since a battle between friends may change neither the
    // hearts nor the league points.
    const server::PlayerState before = serverPlayer(ann());
    challenge(ann());
    ann().snapshot("challenge-waiting");
    press(bob(), kYes);
    fightAndReturn();
    pair.waitForScene(SCENE_MAIN);
    EXPECT_TRUE(ann().sees(kFriendsWindow));

    press(ann(), kClose);
    // Ann is now in the shop and Bob is the challenger, so the second fight has to bring her back
    // to a screen other than the lobby.
    press(ann(), {.image = "btn_shop"});
    challenge(bob());
    press(ann(), kYes);
    fightAndReturn();
    EXPECT_EQ(ann().scene(), SCENE_SHOP);
    pair.stepSeconds(1.5);
    ann().snapshot("shop-after-friend-battle");
    ann().back();
    pair.waitForScene(SCENE_MAIN);

    EXPECT_EQ(serverPlayer(ann()).heart, before.heart);
    EXPECT_EQ(serverPlayer(ann()).leaguePoint, before.leaguePoint);
    EXPECT_TRUE(agreesWithServer(ann()));
    EXPECT_TRUE(bob().send("log")["missing"].empty());
    expectBothCanMeetInVersus();
}

TEST_F(FriendBattleJourney, TheArcadeAndTheEquipmentScreenWorkAgainAfterAnInterruption) {
    for (const SceneId screen : {SCENE_ARCADE_MODE, SCENE_ZOMBIE_SETTING}) {
        screen == SCENE_ARCADE_MODE ? openArcade() : press(ann(), {.image = "btn_show_character"});
        challenge(bob());
        press(ann(), kYes);
        fightAndReturn();
        ASSERT_EQ(ann().scene(), screen);
        press(ann(), {.image = "common_ui_back"});
        pair.waitForScene(SCENE_MAIN);
    }
}

TEST_F(FriendBattleJourney, AChallengeThatCameInTheBackgroundIsShownOnReturn) {
    ann().session().setInBackground(true);
    challenge(bob());
    pair.stepSeconds(3);
    // The challenge is already three seconds old, yet it may be shown only after the game has
    // returned to the foreground.
    EXPECT_FALSE(ann().sees(kYes));
    ann().session().setInBackground(false);
    press(ann(), kYes);
    waitForPlay();
}

TEST_F(FriendBattleJourney, AcceptingEndsASearchForAVersusMatch) {
    openVersus(ann());
    challenge(bob());
    // Declined once before the search starts, to show that the waiting room survives a refusal.
    // Bob has to confirm the notice before he can challenge again, and the second challenge then
    // meets a running search.
    press(ann(), kNo);
    press(bob(), kConfirm);
    press(ann(), {.image = "arcade_game_start_n"});
    challenge(bob());
    press(ann(), kYes);
    fightAndReturn();
    // Gives a search that had survived the friend battle time to show itself, by leaving the
    // waiting room or by a start request in Ann's log.
    pair.stepSeconds(8);
    EXPECT_EQ(ann().scene(), SCENE_BATTLE_WAITING_ROOM);
    EXPECT_THAT(ann().log().requests(api::kGameStartGame), IsEmpty());
    press(ann(), {.image = "common_ui_back"});
    pair.waitForScene(SCENE_MAIN);
}

TEST_F(FriendBattleJourney, AFriendWhoCrashesMidFightLeavesAWorkingWindow) {
    challenge(ann());
    press(bob(), kYes);
    waitForPlay();
    pair.killRemote();
    // The relay notices a dead client in real time.
    while (LoadBalancingListener::getInstance().isInFullRoom()) ann().step();
    pair.waitForScene(SCENE_GAME_RESULT);
    press(ann(), kClose);
    pair.waitForScene(SCENE_MAIN);
    expectAnnOutOfTheChallenge();
    openVersus(ann());
    pair.waitForScene(SCENE_BATTLE_WAITING_ROOM);
}

enum class Ending { Declined, Withdrawn, Expired, StartRefused };

class FailedChallengeJourney : public FriendBattleJourney, public WithParamInterface<std::tuple<Ending, bool>> {
protected:
    // Brings a challenge to the point where the invitee is asked, then ends it without a fight.
    // Who has to dismiss a notice depends on the ending: the challenger after a refusal, the
    // invitee after a withdrawal, both after the time has run out, and neither when the start is
    // refused.
    template <class Challenger, class Invitee>
    void fail(Ending ending, Challenger& challenger, Invitee& invitee) {
        challenge(challenger);
        await(invitee, kYes);
        switch (ending) {
            case Ending::Declined: press(invitee, kNo); return dismissCancelled(challenger);
            case Ending::Withdrawn:
                press(challenger, kClose);
                press(invitee, kYes);
                return dismissCancelled(invitee);
            case Ending::Expired:
                // After a minute the challenger is told, but the invitee's question is still open,
                // and accepting it must lead to the same notice.
                pair.stepSeconds(60);
                dismissCancelled(challenger);
                press(invitee, kYes);
                return dismissCancelled(invitee);
            case Ending::StartRefused:
                // The spoiled reply is prepared before the invitee accepts, because accepting is
                // what sets off the start. It goes through Ann's driver whichever side challenged.
                spoilNextReply(ann(), api::kGameStartGame, R"({"status":999})");
                press(invitee, kYes);
                return pair.stepSeconds(1);
        }
    }
    template <class Game>
    void dismissCancelled(Game& game) {
        await(game, kCancelled);
        press(game, kConfirm);
    }

    void expectAnArcadeResultLeadsBackToTheArcade() {
        if (ann().sees(kFriendsWindow)) press(ann(), kClose);
        openArcade();
        press(ann(), {.image = "arcade_game_start_n"});
        // No moves are made, so the battle has to end by itself within the longer wait. The result
        // must then lead to the arcade and not follow the way back of a friend battle.
        ann().waitForScene(SCENE_GAME_RESULT, 120);
        while (ann().scene() == SCENE_GAME_RESULT) press(ann(), kClose);
        ASSERT_EQ(ann().scene(), SCENE_ARCADE_MODE);
        press(ann(), {.image = "common_ui_back"});
        pair.waitForScene(SCENE_MAIN);
    }
};

TEST_P(FailedChallengeJourney, BothCanStillPlay) {
    const auto [ending, annChallenges] = GetParam();
    // The two games have different types, so the sides are swapped by calling fail with the
    // arguments reversed.
    annChallenges ? fail(ending, ann(), bob()) : fail(ending, bob(), ann());
    expectAnnOutOfTheChallenge();
    EXPECT_FALSE(bob().find(kWaiting));
    expectAnArcadeResultLeadsBackToTheArcade();
    expectBothCanMeetInVersus();
}

// Four endings with either side as the challenger make eight cases.
INSTANTIATE_TEST_SUITE_P(Each, FailedChallengeJourney,
                         Combine(Values(Ending::Declined, Ending::Withdrawn, Ending::Expired, Ending::StartRefused),
                                 Bool()));

}  // namespace
