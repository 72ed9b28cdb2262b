// The game and the server as real processes, ended with no chance to tidy up. Where a kill lands depends on the
// machine; what must hold afterwards does not.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>
#include <random>
#include <thread>

#include "Backend.h"
#include "core/database/DatabaseManager.h"
#include "core/player/UserInfo.h"
#include "http/Http.h"
#include "support/ChildProcess.h"
#include "support/GameDriver.h"
#include "support/LongRun.h"
#include "support/RemoteGame.h"
#include "support/SignedIn.h"
#include "support/Visitor.h"

using namespace testing;
using std::chrono::microseconds;

namespace {

/// quibblecrest-server on a data folder.
class ServerProcess {
public:
    // Port 0 lets the system pick a free one, so several servers can run side by side. A fixed
    // port is needed only to come back under an earlier address.
    explicit ServerProcess(const std::filesystem::path& folder, const std::string& port = "0")
        : process_("quibblecrest-server", {"--data", folder, "--port", port, "--relay-port", "0"}) {}

    /// Waits until it listens; throws if it never does.
    const std::string& url() {
        // The address stands in the first line that the server prints. That line can be read once,
        // so it is kept, and it stays available after the process has been killed.
        if (url_.empty()) {
            const std::string greeting = process_.readLine().value();
            url_ = greeting.substr(greeting.find("http"));
        }
        return url_;
    }
    // The text after the last colon: an address ending in ":8080" gives "8080".
    std::string port() { return url().substr(url().rfind(':') + 1); }

    /// An absent value when no whole reply came.
    Json post(const Endpoint& endpoint, const std::string& form) {
        const auto body = server::postForm(url(), std::string(endpoint.path), form);
        // A body that cannot be parsed counts as absent too, so callers have a single case to
        // test.
        return body ? Json::parse(*body).value_or(Json()) : Json();
    }
    /// For a request that may be repeated: a busy machine can make it time out.
    Json ask(const Endpoint& endpoint, const std::string& form) {
        Json reply;
        // Gives up after 20 attempts and returns the absent value. A purchase must not go through
        // here: one whose reply was lost would be made again.
        for (int attempt = 0; attempt < 20 && !reply; ++attempt) reply = post(endpoint, form);
        return reply;
    }
    void kill() const { process_.kill(); }

private:
    ChildProcess process_;
    std::string url_;
};

// The order of the four counts must match that of servedTableRows, since the two lists are
// compared as a whole.
std::vector<std::size_t> storedTableRows() {
    const DatabaseManager& stored = DatabaseManager::getInstance();
    return {stored.getAvatarPartList().size(), stored.getSkinInfoList().size(), stored.getLeagueList().size(),
            stored.getAILevelList().size()};
}

// Asks with version 0 for each table, so that the server sends the rows themselves. It repeats
// until a reply comes, without a limit.
std::vector<std::size_t> servedTableRows(const server::GameServer& server) {
    std::optional<std::string> body;
    while (!body) body = server::postForm(server.baseUrl(), "/user/selectSystem", "item_v=0&league_v=0&ai_v=0");
    const Json served = Json::parse(*body).value();
    return {served["item_info"].size(), served["item_skin_info"].size(), served["league_info"].size(),
            served["ai_info"].size()};
}

class Crash : public Test {
protected:
    // A number from 0 to limit - 1, so below(8) gives 0 to 7. The limit must be positive, as it is
    // the divisor.
    int below(int limit) { return static_cast<int>(dice() % static_cast<unsigned>(limit)); }

    static server::ServerOptions serverOn(const std::filesystem::path& data) {
        return {.dataFolder = data, .assetsFolder = QUIBBLECREST_ASSETS_DIR, .port = 0};
    }

    TemporaryFolder folder;
    // A fixed seed makes a run draw the same numbers each time; only the timing of the machine
    // still varies.
    std::mt19937 dice{1};
};

TEST_F(Crash, AKilledServerKeepsEveryPurchaseThatItConfirmedAndNoHalfOne) {
    constexpr int kCrosses = 1'000'000;
    constexpr int kPrice = 10;
    constexpr int kGoldBought = 20'000;
    // The first kill lands while the database is being made.
    {
        const ServerProcess newborn(folder.path());
        // Looks every 200 microseconds for the first file, for 20 seconds at least. Leaving the
        // block then ends the process, with the database barely begun.
        for (int wait = 0; wait < 100'000 && std::filesystem::is_empty(folder.path()); ++wait) {
            std::this_thread::sleep_for(microseconds(200));
        }
    }
    {
        // This server has to open whatever the kill left behind. It lives in its own block so that
        // it has let go of the folder before the process below takes it over.
        server::GameServer first(serverOn(folder.path()));
        first.createPlayer({.userType = "3", .userId = "guest"}, "Kim");
        first.editPlayer("Kim", [](server::PlayerState& player) {
            player.gold = 0;
            player.cash = kCrosses;
        });
    }

    std::optional<ServerProcess> server(folder.path());
    const std::string token =
        "login_token=" + server->ask(api::kUserLogin, "user_type=3&user_id=guest").getString("login_token");
    int bought = 0;
    int keptUnconfirmed = 0;
    const int kills = runLength(4, 100);
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round);
        // The kill is set off before one of the first eight purchases and lands up to 10
        // milliseconds later, so it can fall before, during or between later ones.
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
            // Sent once and never repeated: an absent reply is the sign that the kill has landed.
            const Json reply = server->post(api::kMobileChargeResource, token + "&charge_seq=201");
            if (!reply) break;
            // Counts a purchase only when its reply is there. After the third, for example, the
            // gold must be 60,000.
            ASSERT_EQ(reply.getInt("gold"), ++bought * kGoldBought);
        }
        // Giving up a future from std::async waits for its task to end. The kill is thus over
        // before the server object is replaced; otherwise it could hit the next one.
        killer = {};

        // Once more while it is starting, and perhaps recovering.
        server.emplace(folder.path());
        std::this_thread::sleep_for(microseconds(below(100'000)));
        // Replacing the process ends the one that has had at most a tenth of a second to start.
        server.emplace(folder.path());

        const Json player = server->ask(api::kUserSelectUser, token)["user_info"];
        // The crosses tell how many purchases were paid for: 999,970 left means three. The gold
        // must then be exactly 60,000, or one half of a purchase was kept without the other.
        const int paidFor = (kCrosses - player.getInt("cash")) / kPrice;
        ASSERT_THAT(paidFor, AnyOf(bought, bought + 1)) << "only the last purchase may have gone unanswered";
        ASSERT_EQ(player.getInt("gold"), paidFor * kGoldBought);
        // Adds 1 if the unanswered purchase was kept and 0 if not, and sets `bought` to what the
        // server holds, so that the next round counts on from there.
        keptUnconfirmed += paidFor - std::exchange(bought, paidFor);
    }
    reportFigure("kills of the server under purchases, and as many while it started", kills);
    reportFigure("purchases kept by a killed server", bought);
    reportFigure("purchases kept by a killed server that it had not yet confirmed", keptUnconfirmed);
}

/// The `nth` reply to an endpoint in the life that quibblecrest-visit leads. The game saves just after many of them.
struct Fuse {
    Endpoint endpoint;
    int nth = 1;
};

/// The quick run takes the first few.
constexpr Fuse kFuses[]{
    {api::kUserSelectSystem},
    {api::kGameFinishArcadeGame, 2},
    {api::kShopChargeReady},
    {api::kUserCheckAppVersion},
    {api::kUserLogin},
    {api::kUserUpdateUser},
    {api::kUserSelectUser},
    {api::kUserSelectBoard},
    {api::kUserWearItem},
    {api::kGameFinishArcadeGame},
    {api::kGameStartArcadeGame},
    {api::kGameFinishArcadeGame, 3},
    {api::kGameOpenFreeBox},
    {api::kUserUpdateAttend},
    {api::kUserRecivePost},
    {api::kUserUpgradeItem},
    {api::kUserReciveMissionReward},
    {api::kShopChargeComplete, 2},
    {api::kShopChargeComplete},
    {api::kShopBuyShop},
    {api::kShopBuyShop, 3},
    {api::kShopReciveGift},
    {api::kUserWearItem, 2},
    {api::kGameStartGame},
    {api::kGameFinishGame},
};

class KilledGame : public Crash, public WithParamInterface<int> {
protected:
    /// Lets a new player live until a moment after the fuse, and gives the last scene that the game showed.
    std::string liveAndDie(const Fuse& fuse, int beatsLater, microseconds delay) {
        // Shared with the hook, which stays with the server after this function has returned, and
        // atomic because the reply is seen on another thread than the one that waits.
        const auto isLit = std::make_shared<std::atomic<bool>>();
        server.setReplyHook([isLit, fuse](server::OutgoingReply& reply) {
            if (reply.path == fuse.endpoint.path && reply.nth == fuse.nth) *isLit = true;
        });
        // Lowered by one for each line that the victim prints once the fuse is lit. The killer
        // waits for both the fuse and the last beat.
        std::atomic<int> beatsLeft = beatsLater;
        std::atomic<bool> wasKilled = false;
        ChildProcess victim("quibblecrest-visit", {"--data", folder.path(), "--server", server.baseUrl(), "--relay",
                                                   backend.relay().address()});
        // Declared after everything it uses, so it is stopped and joined before any of that goes
        // away. The stop token matters when the victim finishes without lighting the fuse; without
        // it the join would wait forever.
        const std::jthread killer([&](const std::stop_token& tooLate) {
            while (!*isLit || beatsLeft > 0) {
                if (tooLate.stop_requested()) return;
                std::this_thread::sleep_for(microseconds(200));
            }
            std::this_thread::sleep_for(delay);
            // Set before the kill, because the kill is what ends the reading loop and lets the
            // check below run.
            wasKilled = true;
            victim.kill();
        });

        // The answer if the victim is killed before it prints a scene.
        std::string scene = std::to_string(SCENE_INTRO);
        // Ends when the victim's output does, which is how the kill shows on this side.
        while (const auto line = victim.readLine()) {
            if (*line != "done") {
                scene = *line;
                if (*isLit) --beatsLeft;
            } else if (*isLit) {
                // No more scenes will come after "done", so the remaining beats are waived or the
                // killer would wait for them in vain.
                beatsLeft = 0;
            } else {
                break;
            }
        }
        EXPECT_TRUE(wasKilled) << "it ended by itself";
        return scene;
    }

    /// Its clock stands still, so that no heart grows back between two looks at a player.
    static server::ServerOptions timelessServer() {
        server::ServerOptions options = serverOn({});
        // The start time is captured once, and each call gives that same moment.
        options.clock = [start = std::chrono::system_clock::now()] { return start; };
        options.seed = 1;
        return options;
    }

    server::Backend backend{timelessServer(), 0};
    // Refers into `backend`, so it must stay declared after it.
    server::GameServer& server = backend.gameServer();
};

TEST_P(KilledGame, StartsAgainWithAllThatTheServerHolds) {
    constexpr int kBeatsInABattle = 30;
    const int round = GetParam();
    // Seeded by the round, so one round can be run alone with the same fuse, beats and delay.
    dice.seed(round);
    // With 25 fuses, 100 rounds light each one four times. As 25 is odd, a fuse meets even and odd
    // rounds in turn, so two of its four kills fall at once and two some beats later.
    const Fuse& fuse = kFuses[round % std::size(kFuses)];
    SCOPED_TRACE(fuse.endpoint.path);
    // Half the kills fall while the reply is being taken in, and half in whatever follows it.
    const int beatsLater = round % 2 == 0 ? 0 : 1 + below(kBeatsInABattle);
    reportFigure("kills of the game in scene " + liveAndDie(fuse, beatsLater, microseconds(below(20'000))), 1);

    // A fresh game in this process, on the very folder that the killed one was writing to.
    GameDriver game(
        {.game = {.dataFolder = folder.path(), .serverUrl = server.baseUrl(), .relay = backend.relay().address()}});
    Visitor visitor(game);
    game.waitForScene(SCENE_LOGIN);
    // Taken before the game signs in, so it is what the server held at the kill. There is no
    // player if the kill came before the account was made, and then the visitor simply has to
    // reach the lobby as a newcomer.
    const std::optional<server::PlayerState> confirmed = server.findPlayer(Visitor::kName);
    if (confirmed) {
        visitor.goAlongTo(SCENE_MAIN);
        const UserGameInfo& record = UserInfo::getInstance().getUserGameInfo();
        EXPECT_EQ(UserInfo::getInstance().getUserSeq(), confirmed->userSeq);
        EXPECT_TRUE(agreesWith(*confirmed));
        EXPECT_EQ(
            std::tie(record.cleararcadestage, record.win, record.league_point, record.charge_total, record.wing_seq),
            std::tie(confirmed->clearStage, confirmed->win, confirmed->leaguePoint, confirmed->chargeTotal,
                     confirmed->wingSeq));
    }
    visitor.returnToLobby();
    // Both lists hold row counts only. A version saved ahead of its rows would keep the game from
    // fetching them, and the counts would differ.
    EXPECT_EQ(storedTableRows(), servedTableRows(server)) << "a table's version was stored without its rows";
    EXPECT_THAT(game.log().lines, Not(Contains(HasSubstr("damaged"))));
    EXPECT_THAT(game.log().missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Round, KilledGame, Range(0, runLength(3, 100)), PrintToStringParamName());

TEST_F(Crash, WithTheServerDownThePlayerIsToldAndGetsInOnceItIsBack) {
    const std::filesystem::path saves = folder.path() / "saves";
    const std::filesystem::path data = folder.path() / "server";
    // The server here is a temporary that ends with the statement, which frees the data folder for
    // the process started next. The account is the one that a game on `saves` will sign in with.
    server::GameServer(serverOn(data)).createPlayer(RemoteGame::accountIn(saves), "Kim");
    ServerProcess stopped(data);
    // Must be read while the server runs, as it comes from the line that the process prints.
    const std::string url = stopped.url();
    stopped.kill();

    GameDriver game({.game = {.dataFolder = saves, .serverUrl = url}});
    Visitor visitor(game);
    const auto readNotice = [&] {
        visitor.waitFor({.text = "Network connection is unstable"});
        visitor.press({.text = "Confirm"});
    };
    // The first notice comes from the start of the game and the second from trying to log in. Each
    // has to be confirmed before the game can be used again.
    readNotice();
    visitor.press({.image = "btn_login"});
    readNotice();

    // The game keeps the address that it was started with, so the new server has to listen on the
    // old port.
    ServerProcess restarted(data, stopped.port());
    ASSERT_EQ(restarted.url(), url);
    visitor.goAlongTo(SCENE_MAIN);
    EXPECT_EQ(UserInfo::getInstance().getUserIDInfo().nick_name, "Kim");
    EXPECT_THAT(game.log().missing, IsEmpty());
}

}  // namespace
