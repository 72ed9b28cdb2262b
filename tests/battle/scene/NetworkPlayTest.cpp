/*
 * Plays a network battle against a second client that acts as the room's referee. Both clients
 * join one room; the test sends the referee's messages as text and reads what the game sent from
 * the log. The game may announce its blows, items and finishes, but health, items and the end of
 * the battle change only when a message comes back. The later tests cut that exchange off at
 * different points: opponents who leave, a lost link and a winner who never answers.
 */
#include <fmt/format.h>

#include "battle/scene/BattleFixture.h"
#include "core/app/Host.h"
#include "core/player/UserInfo.h"
#include "engine/skeleton/SkeletonNode.h"
#include "online/LoadBalancingListener.h"

using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

const Find kBrokenMatch{.text = "Connection with server disrupted."};

/// The master client of the room, which says only what the test tells it to.
class ScriptedMaster : public realtime::Listener {
public:
    realtime::Client client{*this, Host::getInstance().settings().photonAppId,
                            Host::getInstance().settings().photonAppVersion};

private:
    // The test never waits for callbacks on this side; settle is what lets each step complete.
    void connectReturn(realtime::ErrorCode) override {}
    void disconnectReturn() override {}
    void joinLobbyReturn() override {}
    void joinRandomRoomReturn(realtime::ErrorCode) override {}
    void createRoomReturn(realtime::ErrorCode) override {}
    void joinOrCreateRoomReturn(realtime::ErrorCode) override {}
    void joinRoomEventAction(const realtime::Player&) override {}
    void leaveRoomEventAction(int) override {}
    void customEventAction(int, int, const realtime::Properties&) override {}
};

// Lets the client finish its traffic and then delivers what has arrived, so the next step can
// build on it.
void settle(realtime::Client& client) {
    client.waitUntilIdle();
    client.service();
}

class NetworkPlayTest : public BattleFixture {
protected:
    NetworkPlayTest() {
        // The referee goes first, so that it creates the room and is its master when the game's
        // client joins. Each connection has to be complete before joining.
        for (realtime::Client* client : {&master.client, &relay().getClient()}) {
            client->connect({}, game.addresses().relay);
            settle(*client);
            client->opJoinOrCreateRoom("ring", {});
            settle(*client);
        }
    }

    static LoadBalancingListener& relay() { return LoadBalancingListener::getInstance(); }

    // Settling the sender gets the message out; the three frames give the game time to receive and
    // handle it.
    void hear(const std::string& text) {
        master.client.opRaiseEvent(2, {{"data", text}});
        settle(master.client);
        game.step(3);
    }

    void opponentLeaves() {
        master.client.opLeaveRoom();
        settle(master.client);
        game.step(3);
    }

    // With these values a computer opponent would act almost at once, so any activity of its own
    // in a network battle would show up in the tests.
    void open() { openBattle(game, {.mode = GameMode::Network}, {.special = 1, .attack = 1, .item = 1}); }

    void begin() {
        open();
        game.stepSeconds(5);
        hear("start");
        waitForPlay(game);
    }

    // Waits for the result scene, so a battle that never ends fails here. By then the client must
    // have left the room and exactly one outcome been recorded.
    BattleOutcome outcome() {
        game.waitForScene(SCENE_GAME_RESULT);
        EXPECT_FALSE(relay().getClient().isInRoom());
        EXPECT_EQ(outcomes.size(), 1U);
        return outcomes.at(0);
    }

    ScriptedMaster master;
};

}  // namespace

TEST_F(NetworkPlayTest, OnlyTheRefereeStartsHurtsAndEnds) {
    open();
    game.stepSeconds(8);
    // Taking the log also empties it, so the attack looked for further down cannot be confused
    // with earlier messages.
    EXPECT_THAT(game.takeLog().room, ElementsAre("ready"));
    EXPECT_EQ(battle().getState(), GameState::Loading);
    hear("start");
    waitForPlay(game);

    const int mine = health(true);
    const int theirs = health(false);
    ASSERT_TRUE(BoardBot(battle().board()).playMove());
    game.stepSeconds(3);
    EXPECT_THAT(game.log().room,
                Contains(MatchesRegex("attack:(0:[0-9]+:1.000000|1:2000:1.000000(:[0-9]+#[0-9]+)+)`")));

    // Only the two complete attack messages may change health: 150 off the opponent for true, 40
    // off the player for false. The announcements, the cut-off texts and the result with an
    // unusable value must pass without effect.
    for (const char* text : {"attacking:0:1.0:true", "attack:150:0:true", "attacking:1:0:false", "attack:40:1:false",
                             "attack:999", "iteming:10:false:7:0:false", ":::", "result:0:2:33"}) {
        hear(text);
    }
    game.stepSeconds(3);
    EXPECT_EQ(health(true), mine - 40);
    // The move played above was reported to the room but took nothing off by itself; the
    // difference is exactly the referee's 150.
    EXPECT_EQ(health(false), theirs - 150);

    // Long past the 99 s of the clock the battle still runs, because in network play the result
    // message ends it.
    game.away(200);
    game.stepSeconds(1);
    EXPECT_EQ(battle().getState(), GameState::Playing);
    hear("result:1:1:12");
    EXPECT_EQ(clock(), "00");
    EXPECT_EQ(outcome().winnerSeq, UserInfo::getInstance().getUserSeq());
}

TEST_F(NetworkPlayTest, ItemsActOnceAndOnlyOnTheRefereesWord) {
    begin();
    battle().myCharacter().setHealthPoint(1000);
    // Using the item merely reports it. Health rises by 120 once the referee repeats it, and not a
    // second time.
    battle().useItem({.type = ItemKind::Heal, .value = 120}, {});
    EXPECT_EQ(health(true), 1000);
    hear("item:13:120.000000:1:0:true");
    EXPECT_EQ(health(true), 1120);

    // Announces an item on its way: the warning appears, but the board stays usable until the item
    // itself is confirmed.
    hear("iteming:12:false:2:0:false");
    EXPECT_TRUE(shows("warning_caution"));
    game.stepSeconds(2);
    EXPECT_TRUE(battle().isBoardInputOn());

    hear("item:14:1.000000:1:0:true");
    // The message before this one gave the player a mirror, so the shock is not applied but sent
    // back to the room, with its last number raised from 0 to 1.
    hear("item:12:2.000000:2:0:false");
    EXPECT_TRUE(battle().isBoardInputOn());
    EXPECT_THAT(game.log().room, ElementsAre("ready", "item:13:120.000000:1:0`", "item:12:2.000000:2:1`"));

    // The mirror's second has passed, so the very same message now locks the board.
    game.stepSeconds(1);
    hear("item:12:2.000000:2:0:false");
    EXPECT_FALSE(battle().isBoardInputOn());
}

TEST_F(NetworkPlayTest, AnOpponentWhoLeavesLosesWhateverComesLater) {
    open();
    hear("start");
    opponentLeaves();
    // A second number of 0 means defeat in the other tests. Arriving after the opponent left, it
    // must not overturn the win.
    battle().receiveMsg("result:1:0:11");
    const auto hasLeft = [] {
        // The null check has to come first, since battle() cannot be called once the scene is
        // gone.
        EXPECT_TRUE(runningBattle() == nullptr || battle().getState() != GameState::Playing) << "the countdown ran on";
        return runningBattle() == nullptr;
    };
    ASSERT_TRUE(game.stepUntil(hasLeft));
    EXPECT_EQ(outcome().result, GameResult::Win);
}

TEST_F(NetworkPlayTest, AnOpponentWhoLeftBeforeTheBattleIsNotWaitedFor) {
    master.client.opLeaveRoom();
    settle(master.client);
    // The game's client must have learned that the room is empty before the battle opens.
    settle(relay().getClient());
    relay().setIsFriendFight(true);
    open();
    game.waitFor(kBrokenMatch, 5);
    game.stepSeconds(1);
    game.snapshot("battle_broken_match");
    game.tap({.type = "CustomMenuItem"});
    game.waitForScene(SCENE_MAIN);
    // Leaving through the message box also clears the friend-fight flag, which would otherwise
    // carry over to the next match.
    EXPECT_FALSE(relay().getIsFriendFight());
}

TEST_F(NetworkPlayTest, ALostLinkBreaksTheMatch) {
    begin();
    relay().getClient().disconnect();
    game.waitFor(kBrokenMatch, 1);
    // A broken match is not a finished one: no winner is decided.
    EXPECT_FALSE(battle().ending().hasEnded());
}

TEST_F(NetworkPlayTest, TheWinnersFinishPlaysOnTheLosersScreen) {
    begin();
    hear("result:0:0:11");
    game.stepSeconds(4);
    hear("finish:finish_club");
    game.stepSeconds(4);
    EXPECT_EQ(battle().skeleton(true).state().name(), "finish_victim_club");
    EXPECT_EQ(outcome().result, GameResult::Lose);
}

class OnlineFinishTest : public NetworkPlayTest, public testing::WithParamInterface<bool> {};

TEST_P(OnlineFinishTest, TheWinnerReportsItsInputExactlyOnce) {
    const bool succeeds = GetParam();
    begin();
    // A copy, because its name is still needed after the battle scene has gone.
    const FinishCommand command = battle().myCharacter().getAvatar()->getFinishCommandList().back();
    hear("result:0:1:12");
    ASSERT_TRUE(game.stepUntil([&] { return battle().getState() == GameState::FinishInput; }));
    // Gives the input screen time to appear; the log is then emptied so that what follows holds
    // the finish report alone.
    game.stepSeconds(4.8);
    game.takeLog();
    for (const int button : command.buttons) {
        // Buttons 1 to 3 map to a to c. For the failing case button % 3 picks another valid one
        // each time: 1 gives b, 2 gives c, 3 gives a.
        game.tap({.image = fmt::format("finish_input/button_{:c}", 'a' + (succeeds ? button - 1 : button % 3))});
    }
    EXPECT_EQ(outcome().finishSuccess, succeeds);
    // Four presses, right or wrong, must lead to a single message: the command's name or false.
    EXPECT_THAT(game.log().room, ElementsAre(testing::StartsWith("finish:" + (succeeds ? command.name : "false"))));
}

INSTANTIATE_TEST_SUITE_P(Inputs, OnlineFinishTest, testing::Bool());

class KnockedOutTest : public NetworkPlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(KnockedOutTest, TheLoserWaitsUntilSomethingReleasesIt) {
    begin();
    hear("result:0:0:11");
    game.stepSeconds(12);
    ASSERT_NE(runningBattle(), nullptr);
    EXPECT_EQ(battle().getState(), GameState::FinishInput);
    // Given straight to the battle, without the room. An unknown finish name releases the loser
    // just like a failed finish, a departure or a lost link, and the defeat stands.
    battle().receiveMsg(GetParam());
    EXPECT_EQ(outcome().result, GameResult::Lose);
}

INSTANTIATE_TEST_SUITE_P(Messages, KnockedOutTest,
                         testing::Values("finish:false", "finish:../../secret", "leaveRoom", "disconnect"));
