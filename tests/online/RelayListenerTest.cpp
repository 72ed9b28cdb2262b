/*
 * Plays a friend challenge over the relay with two clients: the game's own LoadBalancingListener
 * and a bare one that stands for the friend's device. The friend enters the room first and so is
 * its master, while the game joins as the guest. Two receivers record what the listener passes on,
 * one set as the screen and one as the application, and the play flag decides which of them hears
 * the traffic. Network work is finished by waiting for idle and then servicing, before anything is
 * compared.
 */
#include <gmock/gmock.h>

#include "ServerOptions.h"
#include "core/app/Host.h"
#include "core/player/UserInfo.h"
#include "online/LoadBalancingListener.h"
#include "online/MatchProfileMessage.h"
#include "support/SignedIn.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A screen or the application, as the listener sees them.
class Receiver : public IRevMsg {
public:
    void receiveMsg(const std::string& text) override { heard_.push_back(text); }
    // Takes the list and leaves an empty one, so each call returns only what came since the last.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

private:
    std::vector<std::string> heard_;
};

/// The friend's device: a bare client that creates the friend room, and so is its master.
class Friend : private realtime::Listener {
public:
    // Name and profile are set before connecting, so they are in place when the friend enters a
    // room.
    explicit Friend(const std::string& address) : client_(*this, server::kDefaultAppId, server::kDefaultAppVersion) {
        client_.localPlayer().name = "77";
        client_.localPlayer().properties["userInfo"] = MatchProfileMessage::ofLocalPlayer();
        client_.connect({"-1", "77"}, address);
        settle();
    }

    void enter(const std::string& room) {
        // Joins or creates, so whoever comes first makes the room and is its master.
        client_.opJoinOrCreateRoom(room, {});
        settle();
    }
    void say(const char* key, const std::string& text) {
        client_.opRaiseEvent(2, {{key, text}});
        settle();
    }
    void leave() {
        client_.opLeaveRoom();
        settle();
    }
    /// What the game sent to the room since the last call.
    std::vector<std::string> heard() {
        settle();
        return std::exchange(heard_, {});
    }

private:
    // The order matters: waiting first lets the events arrive, and service then hands them to the
    // callbacks below. The other way round they would stay until the next call.
    void settle() {
        client_.waitUntilIdle();
        client_.service();
    }
    void connectReturn(realtime::ErrorCode /*error*/) override {}
    void disconnectReturn() override {}
    void joinLobbyReturn() override {}
    void joinRandomRoomReturn(realtime::ErrorCode /*error*/) override {}
    void createRoomReturn(realtime::ErrorCode /*error*/) override {}
    void joinOrCreateRoomReturn(realtime::ErrorCode /*error*/) override {}
    void joinRoomEventAction(const realtime::Player& /*player*/) override {}
    void leaveRoomEventAction(int /*playerNumber*/) override {}
    void customEventAction(int /*playerNumber*/, int /*eventCode*/, const realtime::Properties& payload) override {
        // Records each entry as key=text, so a test sees which key the game used.
        for (const auto& [key, text] : payload) heard_.push_back(key + "=" + text);
    }

    realtime::Client client_;
    std::vector<std::string> heard_;
};

class RelayListenerTest : public testing::Test {
protected:
    RelayListenerTest() {
        signInToEmptyStage(game_);
        // The listener is a singleton, so each test has to put its own receivers in place.
        photon().setRevMsgListener(&screen_);
        photon().setfriendRevMsgListener(&app_);
    }

    static LoadBalancingListener& photon() { return LoadBalancingListener::getInstance(); }
    /// Lets every answer and event that the relay has for the game reach the listener.
    static void pump() {
        // An answer handled in one round may cause another request, whose reply can only be
        // handled in a later round.
        for (int round = 0; round < 3; ++round) {
            photon().getClient().waitUntilIdle();
            LoadBalancingListener::service();
        }
    }
    /// The game accepts a challenge of the friend, who is already waiting in the room.
    void acceptChallenge() {
        const std::string room = FriendRoomName("Pal", "Tester");
        friend_.enter(room);
        // joinFriendRoom takes no argument, so the room's name has to be in the player's game info
        // before the call.
        UserInfo::getInstance().getUserGameInfo().roomname = room;
        photon().joinFriendRoom();
        pump();
        ASSERT_TRUE(photon().isInFullRoom());
        ASSERT_FALSE(photon().getClient().isMasterClient());
    }

    /// What the friend got from the game since the last call.
    std::vector<std::string> friendHeard() {
        // The game's client must have sent everything before the friend collects.
        photon().getClient().waitUntilIdle();
        return friend_.heard();
    }

    // Members are built in this order, so the driver exists before friend_ reads the name server
    // from the Host settings, and the friend is connected before the constructor's body signs the
    // game in.
    GameDriver game_;
    Receiver screen_;
    Receiver app_;
    Friend friend_{Host::getInstance().settings().nameServer};
};

TEST_F(RelayListenerTest, BeforeTheBattleAChallengesTrafficIsTheApplicationsAndThenTheBattlesOwn) {
    acceptChallenge();
    // The screen is told "createroom" even though the friend made the room and the game only
    // joined it.
    EXPECT_THAT(screen_.heard(), ElementsAre("createroom"));

    friend_.say("data", "info:profile");
    friend_.say("roomseq", "41");
    pump();
    // Text under the key "data" is passed on bare, while a room number keeps its key in front.
    EXPECT_THAT(app_.heard(), ElementsAre("info:profile", "roomseq:41"));
    EXPECT_THAT(screen_.heard(), IsEmpty());

    photon().setPlayGame(true);
    friend_.say("data", "start");
    pump();
    EXPECT_THAT(screen_.heard(), ElementsAre("start"));
    EXPECT_THAT(app_.heard(), IsEmpty());

    // With the flag down again, the news of leaving goes to the application and not to the screen.
    photon().setPlayGame(false);
    photon().outRoom();
    pump();
    EXPECT_THAT(app_.heard(), ElementsAre("disconnect"));
    EXPECT_THAT(screen_.heard(), IsEmpty());
}

TEST_F(RelayListenerTest, SentTextsEndAtTheirFirstMarkAndNeedAScreen) {
    acceptChallenge();
    // Throws away the "createroom" from joining, so the later comparison holds only sent texts.
    screen_.heard();

    // With no screen set a text is dropped entirely: not even the friend gets it.
    photon().setRevMsgListener(nullptr);
    photon().sendMsg("attack:20:0:false!");
    photon().sendDifferentMsg("item:10:false!", "item:10:true!");
    EXPECT_THAT(friendHeard(), IsEmpty());

    photon().setRevMsgListener(&screen_);
    photon().sendMsg("attack:20:0:false!ignored");
    // The first text is for the game's own screen, the second for the friend. sendPlayerMsg below
    // reaches the friend alone and sendMasterMsg the screen alone; the mark and what follows it
    // are cut off.
    photon().sendDifferentMsg("defence:true!", "defence:false!");
    photon().sendPlayerMsg("finish:1234!");
    photon().sendMasterMsg("finish:false!");
    EXPECT_THAT(screen_.heard(), ElementsAre("attack:20:0:false", "defence:true", "finish:false"));
    EXPECT_THAT(friendHeard(), ElementsAre("data=attack:20:0:false", "data=defence:false", "data=finish:1234"));
}

TEST_F(RelayListenerTest, AGuestsInputsGoToTheMasterWhoseLeavingTheScreenIsTold) {
    acceptChallenge();
    // A guest's input goes out unchanged, with its closing backtick. The screen does not hear it,
    // as the last expectation shows.
    photon().checkMsg("attack:0:300:1.000000`");
    EXPECT_THAT(friendHeard(), ElementsAre("data=attack:0:300:1.000000`"));

    friend_.leave();
    pump();
    EXPECT_THAT(screen_.heard(), ElementsAre("createroom", "leaveRoom"));
}

}  // namespace
