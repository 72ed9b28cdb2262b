// The game and the server as real processes, ended with no chance to tidy up. Where a kill lands depends on the
// machine; what must hold afterwards does not.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>
#include <random>
#include <thread>

#include "Backend.h"
#include "activity/PlatformAccount.h"
#include "core/database/DatabaseManager.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "http/Http.h"
#include "support/ChildProcess.h"
#include "support/GameDriver.h"
#include "support/LongRun.h"
#include "support/RemoteGame.h"

using namespace testing;
using std::chrono::microseconds;

namespace {

const Find kLoginButton{.image = "btn_login"};

/// quibblecrest-server on a data folder.
class ServerProcess {
public:
    // Port 0 lets the system pick a free one, which is why the address is read from the greeting.
    // A fixed port is for starting again at an address that a game already knows.
    explicit ServerProcess(const std::filesystem::path& folder, const std::string& port = "0")
        : process_("quibblecrest-server", {"--data", folder, "--port", port, "--relay-port", "0"}) {}

    /// Waits until it listens; throws if it never does.
    const std::string& url() {
        // The greeting can be read from the process once, so its address is kept. That also lets
        // url() and port() answer after the process was killed, provided url() was called before.
        if (url_.empty()) {
            const std::string greeting = process_.readLine().value();
            url_ = greeting.substr(greeting.find("http"));
        }
        return url_;
    }
    // The scheme has a colon too, hence the search from the end.
    std::string port() { return url().substr(url().rfind(':') + 1); }

    /// An absent value when no whole reply came.
    Json post(const Endpoint& endpoint, const std::string& form) {
        const auto body = server::postForm(url(), std::string(endpoint.path), form);
        // A body that does not parse gives the same empty value as no body, so a reply cut short
        // does not count as a confirmation.
        return body ? Json::parse(*body).value_or(Json()) : Json();
    }
    /// For a request that may be repeated: a busy machine can make it time out.
    Json ask(const Endpoint& endpoint, const std::string& form) {
        Json reply;
        // Gives up after 20 attempts and returns the empty value. A purchase must go through
        // post() instead: its reply may be lost after the server has carried it out, and a repeat
        // would buy twice.
        for (int attempt = 0; attempt < 20 && !reply; ++attempt) reply = post(endpoint, form);
        return reply;
    }
    void kill() const { process_.kill(); }

private:
    ChildProcess process_;
    std::string url_;
};

// The order of the four counts must match servedTableRows(), since the two lists are compared
// place by place.
std::vector<std::size_t> storedTableRows() {
    const DatabaseManager& stored = DatabaseManager::getInstance();
    return {stored.getAvatarPartList().size(), stored.getSkinInfoList().size(), stored.getLeagueList().size(),
            stored.getAILevelList().size()};
}

std::vector<std::size_t> servedTableRows(const server::GameServer& server) {
    // Version 0 for each table says that the caller holds none of them, so the counts are those of
    // a full download.
    std::optional<std::string> body;
    while (!body) body = server::postForm(server.baseUrl(), "/user/selectSystem", "item_v=0&league_v=0&ai_v=0");
    const Json served = Json::parse(*body).value();
    return {served["item_info"].size(), served["item_skin_info"].size(), served["league_info"].size(),
            served["ai_info"].size()};
}

class Crash : public Test {
protected:
    // Gives 0 to limit - 1, so below(8) is 0 to 7; limit must be above zero. The generator starts
    // from a fixed seed in each test, so the draws repeat from run to run even though the timing
    // does not.
    int below(int limit) { return static_cast<int>(dice_() % static_cast<unsigned>(limit)); }

    /// Starts the game in this process, with an empty scene for the lobby.
    void startGame(const std::filesystem::path& saves, const std::string& serverUrl) {
        game.emplace(DriverOptions{.game = {.dataFolder = saves, .serverUrl = serverUrl}});
        SceneManager::getInstance().factories().screens[SCENE_MAIN] = engine::Scene::create;
    }

    /// Presses the login button whenever it shows.
    bool logIn() {
        // The button is looked for anew on each pass, because it may appear late or come back
        // after a failed attempt. The ten steps give the game time to react before the next tap.
        return game->stepUntil(
            [this] {
                if (game->sees(kLoginButton)) game->tap(kLoginButton);
                game->step(10);
                return game->scene() == SCENE_MAIN;
            },
            3);
    }

    // Makes the account where the game will look for it, so that the server can know the player
    // before the game's first login.
    static server::Identity accountIn(const std::filesystem::path& saves) {
        const std::filesystem::path profile = desktop::GameOptions{.dataFolder = saves}.saveFolder();
        std::filesystem::create_directories(profile);
        return desktop::PlatformAccount::loadOrCreate(profile).identity();
    }

    static server::ServerOptions serverOn(const std::filesystem::path& data) {
        return {.dataFolder = data, .assetsFolder = QUIBBLECREST_ASSETS_DIR, .port = 0};
    }

    // Declared before the game and so destroyed after it: the game still has its folder while it
    // shuts down.
    TemporaryFolder folder;
    std::optional<GameDriver> game;

private:
    std::mt19937 dice_{1};
};

// Gold and Crosses change in the same purchase, so a half-stored one would show as two figures
// that do not fit together.
TEST_F(Crash, AKilledServerKeepsEveryPurchaseThatItConfirmedAndNoHalfOne) {
    constexpr int kCrosses = 1'000'000;
    constexpr int kPrice = 10;
    constexpr int kGoldBought = 20'000;
    // The first kill lands while the database is being made.
    {
        const ServerProcess newborn(folder.path());
        // Ends as soon as anything appears in the folder, or after at least 20 seconds (100,000
        // waits of 200 microseconds). Leaving the block then ends the process.
        for (int wait = 0; wait < 100'000 && std::filesystem::is_empty(folder.path()); ++wait) {
            std::this_thread::sleep_for(microseconds(200));
        }
    }
    {
        // Has to open whatever the kill left behind. The block closes this server before another
        // process opens the same folder.
        server::GameServer first(serverOn(folder.path()));
        first.createPlayer({.userType = "3", .userId = "guest"}, "Kim");
        first.editPlayer("Kim", [](server::PlayerState& player) {
            // Starting from no gold makes the gold always equal to purchases times 20,000.
            player.gold = 0;
            player.cash = kCrosses;
        });
    }

    std::optional<ServerProcess> server(folder.path());
    // Fetched once and used with every later server, so the login has to survive the kills as
    // well.
    const std::string token =
        "login_token=" + server->ask(api::kUserLogin, "user_type=3&user_id=guest").getString("login_token");
    int bought = 0;
    int keptUnconfirmed = 0;
    for (int round = 0; round < runLength(4, 100); ++round) {
        SCOPED_TRACE(round);
        // The timer starts after 0 to 7 purchases and runs for up to 10 milliseconds, which
        // spreads the kills over the time before, during and after a request.
        const int fuse = below(8);
        const microseconds delay(below(10'000));
        std::future<void> killer;
        for (int purchase = 0;; ++purchase) {
            if (purchase == fuse) {
                killer = std::async(std::launch::async, [&] {
                    std::this_thread::sleep_for(delay);
                    server->kill();
                });
            }
            const Json reply = server->post(api::kMobileChargeResource, token + "&charge_seq=201");
            if (!reply) break;
            // Counts confirmed purchases only: the third reply must report 60,000 gold.
            ASSERT_EQ(reply.getInt("gold"), ++bought * kGoldBought);
        }
        // Dropping a future from std::async waits for its task. Without this, kill() could still
        // run on the server object while emplace() replaces it.
        killer = {};

        // Once more while it is starting, and perhaps recovering.
        server.emplace(folder.path());
        std::this_thread::sleep_for(microseconds(below(100'000)));
        server.emplace(folder.path());

        const Json player = server->ask(api::kUserSelectUser, token)["user_info"];
        // Crosses left tell how many purchases were stored: 999,950 left means 50 spent, so 5
        // purchases, and the gold must then be 100,000.
        const int paidFor = (kCrosses - player.getInt("cash")) / kPrice;
        ASSERT_THAT(paidFor, AnyOf(bought, bought + 1)) << "only the last purchase may have gone unanswered";
        ASSERT_EQ(player.getInt("gold"), paidFor * kGoldBought);
        // Adds 1 if the unanswered purchase was stored, otherwise 0, and moves bought to the
        // stored number, from which the next round counts on.
        keptUnconfirmed += paidFor - std::exchange(bought, paidFor);
    }
    RecordProperty("purchases", bought);
    RecordProperty("kept_unconfirmed", keptUnconfirmed);
}

TEST_F(Crash, AKilledGameStartsAgainWithAllThatTheServerHolds) {
    /// Of a first login and the lobby's greeting. The game writes its saves just after each.
    constexpr int kReplies = 10;
    server::Backend backend(serverOn({}), 0);
    server::GameServer& server = backend.gameServer();
    const desktop::ServerAddresses addresses{server.baseUrl(), backend.relay().address()};
    const std::vector<std::size_t> served = servedTableRows(server);

    for (int round = 0; round < runLength(2, 100); ++round) {
        SCOPED_TRACE(round);
        // Every other round finds the saves of the one before.
        const std::string name = fmt::format("Kim{}", round / 2);
        const std::filesystem::path saves = folder.path() / name;
        if (round % 2 == 0) server.createPlayer(accountIn(saves), name);
        // A different amount in each round, such as 7,003 in round 3, so that gold left in an
        // older save cannot pass for the server's.
        server.editPlayer(name, [round](server::PlayerState& player) { player.gold = 7'000 + round; });

        const int fuse = round == 0 ? 3 : 1 + below(kReplies);
        const microseconds delay(below(60'000));
        // Shared with the hook, which stays on the server after this round's variables are gone,
        // until the next round replaces it.
        const auto replies = std::make_shared<std::atomic<int>>();
        server.setReplyHook([replies](server::OutgoingReply&) { ++*replies; });
        {
            RemoteGame victim(addresses, {}, saves);
            // Declared after the victim and so destroyed first: its destructor asks it to stop and
            // waits for it. If the looks run out before enough replies came, the stop ends the
            // wait and the kill still happens, so no victim is left when the saves are opened
            // again.
            const std::jthread killer([&](const std::stop_token& tooLate) {
                while (*replies < fuse && !tooLate.stop_requested()) std::this_thread::sleep_for(microseconds(200));
                std::this_thread::sleep_for(delay);
                victim.kill();
            });
            // The killed process shows as an exception from a step or a tap. If it comes before
            // the reply count has reached the fuse, the killer cannot be the cause and the test
            // fails.
            try {
                for (int look = 0; look < 60; ++look) {
                    victim.step(15);
                    if (const auto button = victim.find(kLoginButton)) victim.tap(button->box.center());
                }
            } catch (const std::runtime_error& silence) {
                ASSERT_GE(*replies, fuse) << "it ended by itself: " << silence.what();
            }
        }

        startGame(saves, server.baseUrl());
        ASSERT_TRUE(logIn());
        const UserInfo& player = UserInfo::getInstance();
        const server::PlayerState held = server.findPlayer(name).value();
        EXPECT_EQ(player.getUserSeq(), held.userSeq);
        EXPECT_EQ(player.getUserGameInfo().gold, 7'000 + round);
        for (const auto& [itemSeq, part] : held.parts) {
            // Must stop the test, as the next line uses the pointer.
            ASSERT_NE(player.findPart(itemSeq), nullptr);
            EXPECT_EQ(player.findPart(itemSeq)->getCount(), part.copies);
        }
        EXPECT_EQ(storedTableRows(), served) << "a table's version was stored without its rows";
        game.reset();
    }
}

TEST_F(Crash, WithTheServerDownThePlayerIsToldAndGetsInOnceItIsBack) {
    const std::filesystem::path saves = folder.path() / "saves";
    const std::filesystem::path data = folder.path() / "server";
    // This server lives for one statement, so the folder is free again when the process below
    // opens it.
    server::GameServer(serverOn(data)).createPlayer(accountIn(saves), "Kim");
    ServerProcess stopped(data);
    // Waits until the server listens, and keeps the address for the restart after the kill.
    const std::string url = stopped.url();
    stopped.kill();

    // Needed twice: the game reports the failure once by itself at the start and once more when
    // the login button is pressed.
    const auto readNotice = [this] {
        game->waitFor({.text = "Network connection is unstable"});
        game->stepSeconds(0.6);
        game->tap({.text = "Confirm"});
        game->step(3);
    };
    startGame(saves, url);
    readNotice();
    game->waitFor(kLoginButton);
    game->stepSeconds(0.6);
    game->tap(kLoginButton);
    readNotice();

    ServerProcess restarted(data, stopped.port());
    // The running game was given this address when it started and is not restarted, so it can only
    // find a server that comes back at the same one.
    ASSERT_EQ(restarted.url(), url);
    ASSERT_TRUE(logIn());
    EXPECT_EQ(UserInfo::getInstance().getUserIDInfo().nick_name, "Kim");
    EXPECT_THAT(game->log().missing, IsEmpty());
    game.reset();
}

}  // namespace
