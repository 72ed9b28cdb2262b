/*
 * Lets two players, Ann in this process and Bob in another, fight over a relay, and compares what
 * the two screens, the referee and the server hold afterwards. A match goes from searching through
 * the fight, the finish move and the result back to the versus screen, where the next can begin.
 * One group of tests plays whole matches, directly or over a lagging link; the other kills a side
 * at a given moment and checks that Ann can still get back to a working screen. Time passes for
 * both mainly by stepping the pair.
 */
#include <gmock/gmock.h>

#include "GameServer.h"
#include "LaggingProxy.h"
#include "battle/fighter/Character.h"
#include "battle/scene/GameScene.h"
#include "core/player/UserInfo.h"
#include "online/LoadBalancingListener.h"
#include "online/referee/FightThread.h"
#include "relay/Relay.h"
#include "support/LongRun.h"
#include "support/PlayerPair.h"
#include "support/SignedIn.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

const Find kStart{.image = "arcade_game_start_n"};
const Find kConfirm{.text = "Confirm"};
const Find kClose{.image = "common_ui_close"};

/// Two processes in the versus screen.
class VersusJourney : public testing::Test {
protected:
    /// With a relay's address, the players use that one instead of the game server's own.
    void meet(const std::string& relay = {}, std::uint32_t seed = 1) {
        // Building the pair anew first destroys the old one, so a second call starts two new games
        // with nothing carried over, the turn hook included.
        pair_.emplace(DriverOptions{.seed = seed, .game = {.relay = relay}});
        ann().tap({.image = "btn_vs"});
        bob().tap({.image = "btn_vs"});
        pair_->waitForScene(SCENE_BATTLE_WAITING_ROOM);
    }

    GameDriver& ann() { return pair_->local(); }
    RemoteGame& bob() { return pair_->remote(); }
    server::PlayerState onServer(const char* name) { return ann().server().findPlayer(name).value(); }

    /// Whoever presses first makes the room, and referees.
    void search(bool annIsMaster) {
        annIsMaster ? ann().tap(kStart) : bob().tap(kStart);
        // Time for the first player's room to exist before the second one searches; otherwise the
        // roles could come out the other way round.
        pair_->stepSeconds(1.5);
        annIsMaster ? bob().tap(kStart) : ann().tap(kStart);
    }

    void waitForPlay() {
        pair_->stepUntil("the fight", [&] { return pair_->localIsPlaying() && pair_->remoteIsPlaying(); });
    }

    /// Both play; the faster one twice as often.
    void fight(bool annIsFaster) {
        // Goes on until both have stopped, as one game may see the end before the other. If Ann is
        // faster, she moves on beats 0, 1, 2 and 3, and Bob on 0 and 2 only. At 0.4 seconds a
        // beat, the limit of 400 allows 160 seconds of game time.
        for (int beat = 0; pair_->localIsPlaying() || pair_->remoteIsPlaying(); ++beat) {
            ASSERT_LT(beat, 400) << "the fight does not end";
            if (annIsFaster || beat % 2 == 0) pair_->playLocalMove();
            if (!annIsFaster || beat % 2 == 0) pair_->playRemoteMove();
            pair_->stepSeconds(0.4);
        }
    }

    void expectOneViewOfTheHealth(bool annIsMaster) {
        const GameScene& battle = *ann().findNode<GameScene>();
        const std::vector<int> annSees{battle.myCharacter().getHealthPoint(), battle.enemyCharacter().getHealthPoint()};
        const std::vector<int> bobSees = bob().state()["battle"]["health"].asIntList();
        // Each game lists its own fighter first, so Bob's list is read backwards: if Ann sees 30
        // and 0, Bob must report 0 and 30.
        EXPECT_EQ(annSees, std::vector(bobSees.rbegin(), bobSees.rend()));
        if (!annIsMaster) return;
        // The referee lives in the master's process, so it can be reached from here only when Ann
        // is master. Her own health is then at index 0, which is also the master's place.
        FightThread& referee = *LoadBalancingListener::getInstance().getFightThread();
        for (const Fighter who : {Fighter::Master, Fighter::Guest}) {
            // The referee's figure may fall below zero with the last blow, while the screens are
            // expected to stop at zero.
            EXPECT_EQ(annSees[static_cast<int>(who)], std::max(static_cast<int>(referee.player(who).getHp()), 0));
        }
    }

    /// After a knock-out, the winner's finish move plays on both screens. Both hold the starter weapon, and the loser
    /// has no buttons, so both may simply press its command.
    void performFinish() {
        const GameScene& battle = *ann().findNode<GameScene>();
        // With both still standing there was no knock-out, so no finish move is due.
        if (battle.myCharacter().getHealthPoint() > 0 && battle.enemyCharacter().getHealthPoint() > 0) return;
        const auto bothAreIn = [&](GameState state) {
            return battle.getState() == state && bob().state()["battle"].getInt("state") == static_cast<int>(state);
        };
        // Waits for both games, because the taps below go to both and would be lost on one that is
        // not yet taking input.
        pair_->stepUntil("the finish input", [&] { return bothAreIn(GameState::FinishInput); });
        pair_->stepSeconds(1);
        for (const int button : UserInfo::getInstance().getAvatar()->getWeapon()->getFinishCommand()->buttons) {
            // Buttons are numbered from 1 and stand 230 apart: button 1 is at x 130, 2 at 360 and
            // 3 at 590.
            const engine::Vec2 at{130 + 230 * (button - 1), 240};
            ann().tap(at);
            bob().tap(at);
        }
        pair_->stepUntil("the finish move", [&] { return bothAreIn(GameState::FinishCinematic); });
        ++finishes_;
    }

    /// Through the result screen, its chests and its offers, by whatever button is there.
    void returnToVersusScreen() {
        // Generic because the local and the remote game are of different types. It taps whichever
        // of the three it finds, looking again after each tap.
        const auto leave = [](auto& game) {
            for (const Find& way : {Find{.type = "RewardBox"}, kConfirm, kClose}) {
                if (const auto button = game.find(way)) game.tap(button->box.center());
            }
        };
        pair_->stepUntil(
            "the versus screen",
            [&] {
                const bool annIsBack = ann().scene() == SCENE_BATTLE_WAITING_ROOM;
                const bool bobIsBack = bob().state().getInt("scene") == SCENE_BATTLE_WAITING_ROOM;
                if (!annIsBack) leave(ann());
                if (!bobIsBack) leave(bob());
                // The condition steps time itself, so that the taps just made take effect before
                // the screens are looked at again.
                pair_->stepSeconds(0.5);
                return annIsBack && bobIsBack;
            },
            10);
        // A run of losses brings the shop's offer, and then the shop.
        for (int i = 0; i < 3; ++i) {
            pair_->stepSeconds(1.5);
            leave(ann());
            leave(bob());
        }
        pair_->stepSeconds(1);
    }

    void playWholeMatch(bool annIsMaster, bool annIsFaster) {
        const server::PlayerState annBefore = onServer(PlayerPair::kLocalName);
        const server::PlayerState bobBefore = onServer(PlayerPair::kRemoteName);
        search(annIsMaster);
        waitForPlay();
        fight(annIsFaster);
        expectOneViewOfTheHealth(annIsMaster);
        performFinish();
        pair_->waitForScene(SCENE_GAME_RESULT);

        const server::PlayerState annAfter = onServer(PlayerPair::kLocalName);
        const server::PlayerState bobAfter = onServer(PlayerPair::kRemoteName);
        // Wins and losses are compared crosswise, as one player's win is the other's loss. A draw
        // leaves both sides at zero, so the sum below checks that exactly one match was counted.
        EXPECT_EQ(annAfter.win - annBefore.win, bobAfter.lose - bobBefore.lose);
        EXPECT_EQ(annAfter.lose - annBefore.lose, bobAfter.win - bobBefore.win);
        EXPECT_EQ(annAfter.win + annAfter.lose + annAfter.draw, annBefore.win + annBefore.lose + annBefore.draw + 1);
        returnToVersusScreen();
    }

    // Members are destroyed in reverse order: first the players, then the proxy, then the relay,
    // so nobody loses the server while still connected.
    std::optional<server::Relay> ownRelay_;
    std::optional<LaggingProxy> proxy_;
    std::optional<PlayerPair> pair_;
    int finishes_ = 0;
};

TEST_F(VersusJourney, TwoPlayersFightTwiceAndEveryoneAgrees) {
    meet();
    playWholeMatch(true, true);
    // The second match swaps both roles: Bob referees and moves twice as often.
    playWholeMatch(false, false);

    EXPECT_GT(finishes_, 0);
    EXPECT_THAT(ann().log().room, Contains(StartsWith("item")));
    EXPECT_TRUE(agreesWithServer(ann()));
    const server::PlayerState annHeld = onServer(PlayerPair::kLocalName);
    const UserGameInfo& record = UserInfo::getInstance().getUserGameInfo();
    EXPECT_EQ(std::tuple(record.win, record.lose, record.league_point),
              std::tuple(annHeld.win, annHeld.lose, annHeld.leaguePoint));
    const server::PlayerState bobHeld = onServer(PlayerPair::kRemoteName);
    const Json bobSees = bob().state()["player"];
    EXPECT_EQ(std::tuple(bobSees.getInt("gold"), bobSees.getInt("heart"), bobSees.getInt("league")),
              std::tuple(bobHeld.gold, bobHeld.heart, bobHeld.league));
    EXPECT_THAT(ann().log().missing, IsEmpty());
    // Bob's log lives in the other process and has to be asked for.
    EXPECT_TRUE(bob().send("log")["missing"].empty());
}

TEST_F(VersusJourney, BothSidesAgreeOnTheResultOverALaggingLink) {
    // The relay has to run before the proxy, which needs its port. Both serve all the matches,
    // while the players are replaced for each.
    proxy_.emplace(ownRelay_.emplace(server::RelayOptions{.port = 0}).port());
    // Afresh for each match, so that nobody runs out of hearts or is promoted out of the other's league.
    for (int match = 0; match < runLength(1, 50) && !HasFailure(); ++match) {
        SCOPED_TRACE(match);
        meet(proxy_->address(), 2 * match + 1);
        pair_->setTurnHook([this](double seconds) { proxy_->advance(seconds); });
        // Four matches in a row cover every combination: Ann is master in 0 and 2, and faster in 0
        // and 1.
        playWholeMatch(match % 2 == 0, match % 4 < 2);
        reportFigure("matches over a lagging link", 1);
    }
}

enum class Victim { Master, Guest, Relay };
// Listed in the order a match goes through them, since the test compares moments with >=.
enum class Moment { Searching, Loading, Fighting, Finishing };

class BrokenMatchJourney : public VersusJourney, public testing::WithParamInterface<std::tuple<Victim, Moment>> {};

TEST_P(BrokenMatchJourney, TheSurvivorEndsOnAWorkingScreen) {
    const auto [victim, moment] = GetParam();
    meet(ownRelay_.emplace(server::RelayOptions{.port = 0}).address());
    // Bob is the one killed in every case, so he searches first when the master is to be the
    // victim, and Ann does otherwise.
    search(victim != Victim::Master);
    if (moment == Moment::Searching) {
        pair_->stepUntil("a full room", [] { return LoadBalancingListener::getInstance().isInFullRoom(); });
    } else {
        pair_->waitForScene(SCENE_GAME);
    }
    if (moment >= Moment::Fighting) waitForPlay();
    // The second player wins, and the first is left waiting for the finish move.
    while (moment == Moment::Finishing && pair_->localIsPlaying()) {
        pair_->playRemoteMove();
        pair_->stepSeconds(0.4);
    }

    // The relay goes before Bob does, so that Ann loses her connection and is not told by the
    // relay that he left.
    if (victim == Victim::Relay) ownRelay_.reset();
    pair_->killRemote();
    // The relay notices a dead client in real time.
    while (LoadBalancingListener::getInstance().isInFullRoom()) ann().step();

    const auto reachesTheLobby = [&] {
        for (const Find& way : {kConfirm, kClose, Find{.image = "common_ui_back"}}) {
            if (const auto button = ann().find(way)) ann().tap(button->box.center());
        }
        ann().stepSeconds(0.5);
        return ann().scene() == SCENE_MAIN;
    };
    pair_->stepUntil("the lobby", reachesTheLobby, 10);
    ann().stepSeconds(1.5);
    // Being in the lobby is not enough: the versus screen must open again as well.
    ann().tap({.image = "btn_vs"});
    ann().waitForScene(SCENE_BATTLE_WAITING_ROOM);
}

// Three victims at four moments make twelve cases.
INSTANTIATE_TEST_SUITE_P(Each, BrokenMatchJourney,
                         testing::Combine(testing::Values(Victim::Master, Victim::Guest, Victim::Relay),
                                          testing::Values(Moment::Searching, Moment::Loading, Moment::Fighting,
                                                          Moment::Finishing)));

}  // namespace
