#include <fmt/format.h>
#include <gmock/gmock.h>

#include "FirstRun.h"
#include "GameServer.h"
#include "support/Battles.h"
#include "support/DriveReports.h"
#include "support/LongRun.h"
#include "support/PlayerPair.h"
#include "support/SignedIn.h"
#include "support/Visitor.h"

using namespace engine;
using namespace testing;

namespace {

enum class Fault { Dropped, Garbage, UnknownStatus, MembersMissing, WrongTypes };
constexpr std::array kFaultNames{"Dropped", "Garbage", "UnknownStatus", "MembersMissing", "WrongTypes"};

/// Keeps the lists and objects, so that the readers go all the way in.
void swapTextsAndNumbers(rapidjson::Value& value) {
    if (value.IsObject()) {
        for (auto member = value.MemberBegin(); member < value.MemberEnd(); ++member) {
            if (std::string_view(member->name.GetString()) != "status") swapTextsAndNumbers(member->value);
        }
    } else if (value.IsArray()) {
        for (auto& element : value.GetArray()) swapTextsAndNumbers(element);
    } else if (value.IsString()) {
        value.SetInt(-7);
    } else {
        value.SetString("many");
    }
}

void spoil(server::OutgoingReply& reply, Fault fault) {
    rapidjson::Document body;
    body.Parse(reply.body.c_str());
    switch (fault) {
        case Fault::Dropped: reply.dropped = true; return;
        case Fault::Garbage: reply.body = reply.body.substr(0, reply.body.size() / 2) + "\xff<html>%s"; return;
        case Fault::UnknownStatus: reply.body = R"({"status": 9876})"; return;
        case Fault::MembersMissing: reply.body = fmt::format(R"({{"status": {}}})", body["status"].GetInt()); return;
        case Fault::WrongTypes: swapTextsAndNumbers(body); break;
    }
    rapidjson::StringBuffer text;
    JsonWriter writer(text);
    body.Accept(writer);
    reply.body = text.GetString();
}

/// A game at the start of a journey.
class Journey {
public:
    virtual ~Journey() = default;
    virtual Visitor& visitor() = 0;
    /// It may stop early once `hasFailed`, and throws when the way on is not there.
    virtual void walk(const std::function<bool()>& hasFailed) = 0;
};

class SoloJourney : public Journey {
public:
    /// Without `edit` the game starts from an empty save folder.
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
    Visitor visitor_{game_};
    std::span<const Leg> legs_;
};

const Find kClose{.image = "common_ui_close"};
const Find kYes{.text = "Yes"};
const Find kPay{.text = "Pay"};

constexpr Leg kVersus[]{
    {"waiting room", [](Visitor& visitor) { visitor.press({.image = "btn_vs"}); }},
    {"fight",
     [](Visitor& visitor) {
         visitor.press({.image = "arcade_game_start_n"});
         visitor.waitUntil(
             "the computer", [&] { return visitor.game().scene() == SCENE_GAME; }, 30);
         visitor.goAlongTo(SCENE_GAME_RESULT);
         visitor.wait(3);
         visitor.goAlongTo(SCENE_BATTLE_WAITING_ROOM);
     }},
    {"lobby", [](Visitor& visitor) { visitor.returnToLobby(); }},
};

void openShop(Visitor& visitor) {
    constexpr Vec2 kGoldPanel{120, 1232};
    visitor.wait(1);
    visitor.game().tap(kGoldPanel);
}

constexpr Leg kPurchases[]{
    {"starter offer",
     [](Visitor& visitor) {
         openShop(visitor);
         visitor.press({.image = "guild_package_get"});
         visitor.press(kPay);
         visitor.returnToLobby();
     }},
    {"first crosses",
     [](Visitor& visitor) {
         openShop(visitor);
         visitor.wait(3);
         visitor.press(kClose);
         visitor.wait(1);
         visitor.game().tap(Vec2{544, 620});
         visitor.press(kPay);
         visitor.returnToLobby();
     }},
    {"gold",
     [](Visitor& visitor) {
         openShop(visitor);
         visitor.wait(1);
         visitor.game().tap(Vec2{555, 680});
         visitor.press(kYes);
         visitor.returnToLobby();
     }},
    {"character and chest",
     [](Visitor& visitor) {
         visitor.press({.image = "btn_shop"});
         for (const Vec2 slot : {Vec2{360, 830}, Vec2{155, 360}}) {
             visitor.wait(2);
             visitor.game().tap(slot);
         }
         visitor.waitFor({.type = "RewardBox"});
         visitor.returnToLobby();
     }},
    {"limited package",
     [](Visitor& visitor) {
         visitor.press({.image = "btn_event"});
         visitor.press({.text = "Go!"});
         visitor.press({.text = "12 ¥"});
         visitor.press(kPay);
         visitor.returnToLobby();
     }},
};

/// Two players become friends and fight. Only the one in this process gets the spoiled reply.
class FriendJourney : public Journey {
public:
    explicit FriendJourney(bool localAsks) : localAsks_(localAsks) {
        visitor_.setTimekeeper([this](double seconds) { pair_.stepSeconds(seconds); });
    }

    Visitor& visitor() override { return visitor_; }
    void walk(const std::function<bool()>& /*hasFailed*/) override {
        if (localAsks_) {
            befriend(pair_.local(), pair_.remote(), PlayerPair::kRemoteName);
        } else {
            befriend(pair_.remote(), pair_.local(), PlayerPair::kLocalName);
        }
        visitor_.waitUntil("the battle", [] { return runningBattle() != nullptr; });
        visitor_.goAlongUntil("the result", [this] { return pair_.local().sees({.type = "GameResultScene"}); });
        visitor_.wait(3);
    }

private:
    static void type(GameDriver& game, const std::string& text) { game.type(text); }
    static void type(RemoteGame& game, const std::string& text) { game.send("type " + text); }

    template <class Game>
    void press(Game& game, const Find& button) {
        visitor_.waitUntil(describe(button), [&] { return game.find(button).has_value(); });
        visitor_.wait(0.9);
        game.tap(button);
        visitor_.wait(0.2);
    }

    template <class Asker, class Asked>
    void befriend(Asker& asker, Asked& asked, const std::string& name) {
        const Find friends{.image = "btn_friends"};
        press(asker, friends);
        press(asker, {.text = "Friends", .type = "Label"});
        asker.tap({.type = "EditBox"});
        type(asker, name);
        for (const Find& button : {Find{.image = "btn_select"}, Find{.text = "Invite"}, kClose}) press(asker, button);
        for (const Find& button : {friends, Find{.text = "Request"}, Find{.text = "Accept"}, kClose}) {
            press(asked, button);
        }
        press(asker, friends);
        press(asker, {.text = "Challenge"});
        press(asked, kYes);
    }

    PlayerPair pair_;
    Visitor visitor_{pair_.local()};
    bool localAsks_;
};

struct Route {
    const char* name;
    std::unique_ptr<Journey> (*start)();
};

void pastTheLessons(server::PlayerState& player) {
    player.clearStage = 3;
    player.gold = 50'000;
}

using Started = std::unique_ptr<Journey>;
constexpr std::array kRoutes{
    Route{"FirstBattles", []() -> Started { return std::make_unique<SoloJourney>(firstBattles()); }},
    Route{"FirstLobby",
          []() -> Started {
              return std::make_unique<SoloJourney>(firstLobby(), signInAsNewcomer, [](server::PlayerState& player) {
                  constexpr int kAxe = 40001;
                  constexpr int kWand = 40003;
                  pastTheLessons(player);
                  std::swap(player.parts[kAxe].worn, player.parts[kWand].worn);
              });
          }},
    Route{"Versus", []() -> Started { return std::make_unique<SoloJourney>(kVersus, signIn, pastTheLessons); }},
    Route{"Purchases", []() -> Started { return std::make_unique<SoloJourney>(kPurchases, signIn, pastTheLessons); }},
    Route{"Challenger", []() -> Started { return std::make_unique<FriendJourney>(true); }},
    Route{"Challenged", []() -> Started { return std::make_unique<FriendJourney>(false); }},
};

void PrintTo(const Route& route, std::ostream* out) {
    *out << route.name;
}

/// One of a journey's requests: the `nth` to its path, counted from 1.
struct Request {
    std::string path;
    std::ptrdiff_t nth = 0;
};

std::ptrdiff_t timesAsked(const GameDriver& game, const std::string& path) {
    return std::ranges::count(game.log().http, path, [](const auto& request) { return request.first; });
}

/// Walks the route undisturbed.
std::vector<Request> requestsOf(const Route& route) {
    const Started journey = route.start();
    GameDriver& game = journey->visitor().game();
    game.takeLog();
    journey->walk([] { return false; });
    std::vector<Request> requests;
    std::map<std::string, std::ptrdiff_t> counts;
    for (const auto& [path, body] : game.log().http) {
        // Pictures are not replies.
        if (path.find('.') == std::string::npos) requests.push_back({path, ++counts[path]});
    }
    return requests;
}

void expectAWayOut(const Route& route, const Request& request, Fault fault) {
    SCOPED_TRACE(fmt::format("{} number {}: {}", request.path, request.nth, kFaultNames[static_cast<int>(fault)]));
    std::atomic<bool> hasFailed = false;
    const Started journey = route.start();
    GameDriver& game = journey->visitor().game();
    game.takeLog();
    game.server().setReplyHook([&](server::OutgoingReply& reply) {
        if (hasFailed || reply.path != request.path || timesAsked(game, request.path) < request.nth) return;
        spoil(reply, fault);
        hasFailed = true;
    });

    try {
        journey->walk([&] { return hasFailed.load(); });
    } catch (const std::runtime_error& blocked) {
        // A failure may well close the way that was planned.
        EXPECT_TRUE(hasFailed) << blocked.what();
    }
    EXPECT_NO_THROW(journey->visitor().returnToLobby());
    EXPECT_TRUE(hasFailed);
    game.server().setReplyHook({});
}

class FailedRequestJourney : public TestWithParam<Route> {};

TEST_P(FailedRequestJourney, ThePlayerAlwaysGetsBackToAWorkingLobby) {
    const std::vector<Request> requests = requestsOf(GetParam());
    const std::size_t cases = requests.size() * kFaultNames.size();
    RecordProperty("requests", static_cast<int>(requests.size()));
    // The quick run samples two cases.
    const std::size_t stride = runLength(static_cast<int>(cases / 2 + 1), 1);
    for (std::size_t each = stride / 2; each < cases; each += stride) {
        expectAWayOut(GetParam(), requests[each % requests.size()], static_cast<Fault>(each / requests.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Of, FailedRequestJourney, ValuesIn(kRoutes), PrintToStringParamName());

}  // namespace
