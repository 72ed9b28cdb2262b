/*
 * Walks a route through the game once undisturbed to learn which requests it makes, then walks it
 * anew with the reply to one of them spoiled. A walk may break off after the fault, but the player
 * has to get back to a working lobby, and after a restart the game must agree with the server. A
 * journey owns its game and is built afresh for each walk, so no fault carries over into the next.
 * Requests are matched by path and by their number on that path, which requires a route to ask in
 * the same order each time.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <mutex>

#include "ReplyFault.h"
#include "Rival.h"
#include "engine/io/HttpClient.h"
#include "push/PushWire.h"
#include "support/LongRun.h"
#include "support/Tours.h"
#include "support/Visitor.h"

using namespace testing;

namespace {

const Find kClose{.image = "common_ui_close"};
const Find kFriends{.image = "btn_friends"};

/// A game at the start of a journey.
class Journey {
public:
    virtual ~Journey() = default;
    virtual Visitor& visitor() = 0;
    /// It may stop early once `hasFailed`, and throws when the way on is not there.
    virtual void walk(const std::function<bool()>& hasFailed) = 0;
};

// Walks its legs one after another with a single game, for routes that need no second player.
class SoloJourney : public Journey {
public:
    /// Without `arrive` the game starts from an empty save folder.
    SoloJourney(std::span<const Leg> legs, decltype(&signIn) arrive = nullptr, const PlayerEdit& edit = {})
        : legs_(legs) {
        if (arrive != nullptr) arrive(game_, edit, Visitor::kName);
    }

    Visitor& visitor() override { return visitor_; }
    void walk(const std::function<bool()>& hasFailed) override {
        for (const Leg& leg : legs_) {
            // What a spoiled reply left behind is often first used by the next screen.
            const bool isLast = hasFailed();
            leg.walk(visitor_);
            if (isLast) return;
        }
    }

private:
    GameDriver game_;
    // Built on `game_`, so it must stay declared after it.
    Visitor visitor_{game_};
    // Refers to the legs without owning them; they have to outlive the journey.
    std::span<const Leg> legs_;
};

/// The replies of both players are spoiled in turn, and the one in this process must find a way out of either.
class PairJourney : public Journey {
public:
    /// The local player leads by searching first, or by asking for the friendship and the fight.
    explicit PairJourney(bool localLeads) : localLeads_(localLeads) {}

    Visitor& visitor() override { return visitor_; }

protected:
    void fight() {
        // The visitor acts for the local player until the result is up, so the fight needs no
        // script and can take any course.
        visitor_.goAlongUntil("the result", [this] { return pair_.local().sees({.type = "GameResultScene"}); });
        visitor_.wait(3);
        visitor_.returnToLobby();
    }

    // The members below build on one another in this order: the visitor needs the pair, and the
    // rival needs both.
    const bool localLeads_;
    PlayerPair pair_;
    Visitor visitor_{pair_.local()};
    Rival rival_{pair_, visitor_};
};

class VersusJourney : public PairJourney {
public:
    using PairJourney::PairJourney;

    // The walk does not look at `hasFailed`. After a fault it either comes through or throws when
    // something it waits for does not appear.
    void walk(const std::function<bool()>& /*hasFailed*/) override {
        rival_.meetInVersus(!localLeads_);
        fight();
    }
};

class FriendJourney : public PairJourney {
public:
    using PairJourney::PairJourney;

    void walk(const std::function<bool()>& /*hasFailed*/) override {
        if (localLeads_) {
            // The side that leads in the friendship also leads in the fight, so the two variants
            // put this process on either end of each request.
            befriend(pair_.local(), pair_.remote(), PlayerPair::kRemoteName);
            // The first challenge is withdrawn.
            rival_.beChallenged();
            pair_.local().back();
            visitor_.wait(1);
            rival_.beChallenged();
        } else {
            befriend(pair_.remote(), pair_.local(), PlayerPair::kLocalName);
            rival_.challenge();
            visitor_.press({.text = "No"});
            visitor_.press({.text = "Yes"});
            rival_.rest();
        }
        rival_.waitForBattle();
        fight();
        // Deletes the friendship again, which brings the last request of the friend routes into
        // play.
        for (const Find& button : {kFriends, Find{.image = "icon_delete"}}) visitor_.press(button);
    }

private:
    // A template because the local and the remote player are driven through different types. The
    // asker looks up `name` and invites, then the asked accepts; both windows are closed so that
    // each side is back in its lobby.
    template <class Asker, class Asked>
    void befriend(Asker& asker, Asked& asked, const std::string& name) {
        for (const Find& button : {kFriends, Find{.text = "Friends", .type = "Label"}, Find{.type = "EditBox"}}) {
            pair_.press(asker, button);
        }
        asker.type(name);
        for (const Find& button : {Find{.image = "btn_select"}, Find{.text = "Invite"}, kClose}) {
            pair_.press(asker, button);
        }
        for (const Find& button : {kFriends, Find{.text = "Request"}, Find{.text = "Accept"}, kClose}) {
            pair_.press(asked, button);
        }
    }
};

void startAgain(Visitor& visitor) {
    visitor.game().restart();
    visitor.returnToLobby();
}

constexpr Leg kSecondStart[]{{"second start", startAgain}};

void pastTheLessons(server::PlayerState& player) {
    player.clearStage = 3;
    player.gold = 50'000;
}

void justPastTheLessons(server::PlayerState& player) {
    constexpr int kAxe = 40001;
    constexpr int kWand = 40003;
    pastTheLessons(player);
    // Exchanges the worn marks, so the player wears one part in place of the other and the number
    // of worn parts stays the same.
    std::swap(player.parts[kAxe].worn, player.parts[kWand].worn);
}

// Holds a factory and not a journey, because the route is started again for each request that is
// spoiled.
struct Route {
    const char* name;
    std::function<std::unique_ptr<Journey>()> start;
    /// What it must ask for, among other things.
    std::vector<Endpoint> endpoints;
};

// Lets GoogleTest name the route in its messages; without it the raw bytes of the struct would be
// printed.
void PrintTo(const Route& route, std::ostream* out) {
    *out << route.name;
}

template <class Kind, class... Arguments>
auto journey(Arguments... arguments) {
    // Captured by value, since the function returned is called long after this one has ended, and
    // more than once.
    return [=] { return std::make_unique<Kind>(arguments...); };
}

std::vector<Route> routes() {
    using namespace api;
    // Shared by both sides of a versus match. A route lists what it must not lose, not all that it
    // sends.
    const std::vector match{kGameStartGame, kGameFinishGame};
    const std::vector friends{kUserSelectFriendList, kUserSearchFriendList, kUserApplyFriend,
                              kUserOkeyFriend,       kGameApplyFriend,      kGameAcceptDecline,
                              kGameStartGame,        kGameFinishGame,       kUserDeleteFriend};
    return {
        {"FirstBattles",
         journey<SoloJourney>(firstBattles()),
         {kUserCheckAppVersion, kUserLogin, kUserUpdateUser, kUserSelectSystem, kUserSelectUser, kUserSelectMission,
          kShopGetShopList, kUserSelectBoard, kUserWearItem, kGameFinishArcadeGame}},
        {"FirstLobby",
         journey<SoloJourney>(firstLobby(), signInAsNewcomer, justPastTheLessons),
         {kGameOpenFreeBox, kUserUpdateAttend, kUserSelectPostList, kUserRecivePost, kUserReciveMissionReward,
          kUserUpgradeItem}},
        {"SecondStart",
         journey<SoloJourney>(std::span(kSecondStart), signIn, pastTheLessons),
         {kUserLogin, kUserSelectSystem, kUserUpdateUserPush, kUserCheckPost, kGameApplyFriendList}},
        {"Purchases",
         journey<SoloJourney>(purchases(), signIn, pastTheLessons),
         {kShopChargeReady, kShopChargeComplete, kShopBuyShop, kShopReciveGift, kUserWearItem}},
        {"Computer",
         journey<SoloJourney>(computerFights(), signIn, pastTheLessons),
         {kUserSelectRanking, kUserSelectTargetInfo, kGameStartGame, kGameFinishGame, kGameStartArcadeGame}},
        {"VersusMaster", journey<VersusJourney>(true), match},
        {"VersusGuest", journey<VersusJourney>(false), match},
        {"Challenger", journey<FriendJourney>(true), friends},
        {"Challenged", journey<FriendJourney>(false), friends},
    };
}

/// One of a journey's requests: the `nth` to its path, counted from 1.
struct Request {
    std::string path;
    int nth = 0;
};

void PrintTo(const Request& request, std::ostream* out) {
    *out << request.path;
}

/// A journey whose replies pass through `hook`, from a known point on.
std::unique_ptr<Journey> begin(const Route& route, server::GameServer::ReplyHook hook) {
    auto journey = route.start();
    // Requests from the arrival may still be under way. They have to be finished before the hook
    // is set, or they would be noted or spoiled as part of the walk.
    engine::HttpClient::get().waitUntilIdle();
    journey->visitor().game().server().setReplyHook(std::move(hook));
    return journey;
}

/// Walks the route undisturbed.
std::vector<Request> requestsOf(const Route& route) {
    // Replies can be noted from other threads than the one that walks.
    std::mutex mutex;
    std::vector<Request> requests;
    const auto note = [&](server::OutgoingReply& reply) {
        const std::scoped_lock lock(mutex);
        // The polls are the activity's, not the game's.
        if (reply.path != server::push::kPollPath) requests.push_back({reply.path, reply.nth});
    };
    begin(route, note)->walk([] { return false; });
    return requests;
}

void expectAWayOut(const Route& route, const Request& request, const ReplyFault& fault) {
    SCOPED_TRACE(fmt::format("{} number {}: {}", request.path, request.nth, fault.name));
    // Set by the hook when the chosen reply goes out and read by the walk, hence atomic. The
    // journey is declared after it and so ends first.
    std::atomic<bool> hasFailed = false;
    const auto journey = begin(route, [&](server::OutgoingReply& reply) {
        if (reply.path != request.path || reply.nth != request.nth) return;
        fault.spoil(reply);
        hasFailed = true;
    });
    Visitor& visitor = journey->visitor();

    // The walk may throw only after the fault. If it throws before, the route itself is broken,
    // and the message says where.
    try {
        journey->walk([&] { return hasFailed.load(); });
    } catch (const std::runtime_error& blocked) {
        // A failure may well close the way that was planned.
        EXPECT_TRUE(hasFailed) << blocked.what();
    }
    ASSERT_NO_THROW(visitor.returnToLobby());
    // Guards against a walk that never made the request, which would otherwise pass without having
    // tested anything.
    EXPECT_TRUE(hasFailed);

    // Nor may the saves keep anything of the bad reply.
    ASSERT_NO_THROW(startAgain(visitor));
    // Compared after the restart, so that it is the saved state and a fresh sign-in that count,
    // not what was still in memory.
    EXPECT_TRUE(agreesWithServer(visitor.game()));
    reportFigure(fmt::format("failed requests on the route {}", route.name), 1);
}

TEST(FailedRequest, AMasterWhoGetsNoFightNumberIsNotLeftWaitingForTheGuest) {
    const Request start{std::string(api::kGameStartGame.path), 1};
    // A success as far as the status goes, but without the number that both players need for their
    // fight.
    const ReplyFault bare{"no number", [](server::OutgoingReply& reply) { reply.body = R"({"status": 0})"; }};
    expectAWayOut({"VersusMaster", journey<VersusJourney>(true)}, start, bare);
    expectAWayOut({"Challenger", journey<FriendJourney>(true)}, start, bare);
}

/// In the long run, the number is that of the fault.
class FailedRequestJourney : public TestWithParam<std::tuple<Route, int>> {};

TEST_P(FailedRequestJourney, ThePlayerAlwaysGetsBackToAWorkingLobby) {
    const auto& [route, number] = GetParam();
    const std::vector<Request> requests = requestsOf(route);
    // Without this, a route that stopped making one of its requests would quietly test less.
    for (const Endpoint& endpoint : route.endpoints) {
        ASSERT_THAT(requests, Contains(Field(&Request::path, std::string(endpoint.path))));
    }
    if (isLongRun()) {
        for (const Request& request : requests) expectAWayOut(route, request, kReplyFaults.at(number));
    } else {
        // One case, with a fault that differs from route to route.
        const std::size_t sample = requests.size() / 2;
        // The middle request is taken: of 21 requests the one at index 10, the eleventh. The
        // remainder keeps the fault within the table. The list cannot be empty here, as the loop
        // above has found requests in it.
        expectAWayOut(route, requests[sample], kReplyFaults.at(requests.size() % kReplyFaults.size()));
    }
}

// The quick run has the single number 0 for each route, and the long run has one for each fault.
// The number ends the test's name, as in "Purchases0".
INSTANTIATE_TEST_SUITE_P(Of, FailedRequestJourney,
                         Combine(ValuesIn(routes()), Range(0, runLength(1, kReplyFaults.size()))),
                         [](const auto& each) {
                             return fmt::format("{}{}", std::get<0>(each.param).name, std::get<1>(each.param));
                         });

}  // namespace
