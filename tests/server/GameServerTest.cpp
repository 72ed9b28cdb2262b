/*
 * Runs the game server as a whole and checks it mostly over HTTP: restarts on the same data,
 * failed starts, static pages, a spoilt reply, edits to players and requests that arrive together.
 * The base fixture has a server in memory running before a test body begins; a test that needs
 * files, a restart or a fresh state replaces it through `gameServer`. A `Client` keeps the address
 * and token it was given, so it can go on talking to a later server only if that one listens on
 * the same port and knows the token.
 */
#include "base/Files.h"
#include "http/Http.h"
#include "server/ServerFixture.h"
#include "store/Database.h"
#include "support/TemporaryFolder.h"

#include <httplib.h>

#include <fstream>
#include <future>

namespace server {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class GameServerTest : public ServerFixture {
protected:
    // Points the data at a subfolder that the test itself never creates, so a start with these
    // options also shows that the server makes the folder.
    ServerOptions onDisk() {
        ServerOptions result = options();
        result.dataFolder = folder.path() / "new";
        return result;
    }

    TemporaryFolder folder;
};

TEST_F(GameServerTest, PlayersAndTokensOutliveARestartAndNoSecretIsStoredOrLogged) {
    gameServer = std::make_unique<GameServer>(onDisk());
    Client kim = stranger();
    kim.token = kim.ok("/user/login", "user_type=21&user_id=secretId&openkey=secretKey")["login_token"].asText();
    kim.ok("/user/updateUser", "name=Kim");
    kim.ok("/user/updateUserPush", "push_id=secretPush");
    kim.ok("/game/openFreeBox");
    const std::string code = kim.ok("/shop/charge/ready", "product_seq=301")["secret_code"].asText();
    // The wrong key leaves a refused login in the log, which the search for secrets below needs.
    EXPECT_EQ(kim.status("/user/login", "user_type=21&user_id=secretId&openkey=secretGuess"), Status::BadLogin);
    const Json before = kim.ok("/user/selectUser");

    // The port has to be read before the server is destroyed. Kim's address contains it, and
    // `options()` alone would ask for any free port.
    ServerOptions samePort = onDisk();
    samePort.port = gameServer->port();
    // Destroying the old server first frees its port and its database; assigning the new one
    // directly would construct it while the old one still ran.
    gameServer.reset();
    const std::string stored = readFile(folder.path() / "new/server.db3").value();
    // Finding the name and the refusal proves that the file and the log hold real content. Without
    // that, the search for secrets could pass on empty text.
    EXPECT_THAT(stored, HasSubstr("Kim"));
    EXPECT_THAT(logged(), HasSubstr("/user/login refused"));
    for (const std::string& secret : {kim.token, code, {"secretId"}, {"secretKey"}, {"secretGuess"}, {"secretPush"}}) {
        EXPECT_EQ((stored + logged()).find(secret), std::string::npos) << secret;
    }

    gameServer = std::make_unique<GameServer>(samePort);
    // The old token still works and the whole reply is equal, which it can be because the test
    // clock has not moved.
    EXPECT_EQ(kim.ok("/user/selectUser"), before);
}

TEST_F(GameServerTest, SaysWhyItCannotStart) {
    ServerOptions taken = options();
    // The fixture's server keeps running here and holds this port.
    taken.port = gameServer->port();
    EXPECT_THAT([&] { GameServer{taken}; }, ThrowsMessage<PortTakenError>(HasSubstr(std::to_string(taken.port))));

    ServerOptions broken = options();
    // The folder is still empty, so the first file that the server wants cannot be read. The next
    // step supplies a catalogue that can be read but lacks its contents, which has to give a
    // different message.
    broken.assetsFolder = folder.path();
    EXPECT_THAT([&] { GameServer{broken}; }, ThrowsMessage<StartError>(HasSubstr("cannot read")));
    std::filesystem::create_directories(folder.path() / "data");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // server reads it.
    std::ofstream(folder.path() / "data/catalogue.json") << "{}";
    EXPECT_THAT([&] { GameServer{broken}; },
                ThrowsMessage<StartError>(HasSubstr("catalogue.json: \"starter_kit\" is missing")));

    // This server lives for one statement: it creates the database, stores a player and is gone
    // before the file is opened directly.
    GameServer(onDisk()).createPlayer({"3", "id"}, "Kim");
    Database database(folder.path() / "new/server.db3");
    database.runScript("PRAGMA user_version = 99");
    EXPECT_THAT([&] { GameServer{onDisk()}; }, ThrowsMessage<StartError>(HasSubstr("version 99")));
    // A refused start must leave the data alone, so the player is still there.
    EXPECT_TRUE(database.exists("SELECT 1 FROM player WHERE name = 'Kim'"));
}

TEST_F(GameServerTest, IsToldApartFromOtherPrograms) {
    // This listener answers any request with status 200, so a reply alone must not be taken for
    // the game server.
    const HttpListener other(kLoopback, 0, [](const HttpRequest&) { return HttpResponse{200, "text/plain", "hi"}; });
    const std::string url = gameServer->baseUrl();
    EXPECT_TRUE(GameServer::answersAt(url));
    EXPECT_FALSE(GameServer::answersAt(fmt::format("http://{}:{}", kLoopback, other.port())));
    EXPECT_FALSE(GameServer::answersAt("gopher://nonsense"));
    gameServer.reset();
    EXPECT_FALSE(GameServer::answersAt(url));
}

TEST_F(GameServerTest, ToleratesTheGamesOddHeaderLine) {
    // A plain socket is used because the header line without a colon has to reach the server
    // exactly as written.
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(gameServer->port())),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The body is 21 bytes long, 9 for `user_id=a`, 1 for `&` and 11 for `user_type=6`, and
    // Content-Length must follow any change to it.
    const std::string request =
        "POST /user/login HTTP/1.1\r\ncharset=utf-8\r\nContent-Length: 21\r\n\r\nuser_id=a&user_type=6";
    send(connection, request.data(), request.size(), 0);
    std::string reply(1000, '\0');
    // MSG_WAITALL waits for 1000 bytes or the end of the connection, so a shorter reply is
    // complete once the server closes. The unused rest of the buffer stays zero.
    recv(connection, reply.data(), reply.size(), MSG_WAITALL);
    close(connection);
    EXPECT_THAT(reply, HasSubstr("\r\n\r\n{\"status\":0,"));
}

TEST_F(GameServerTest, ServesEveryPosterAndPageButNoOtherFile) {
    httplib::Client browser(gameServer->baseUrl());
    std::set<int> numbers;
    for (const std::string language : {"en", "kr", "jp", "cng"}) {
        const Json board = stranger().ok("/user/selectBoard", "language_code=" + language);
        for (const Json& notice : board["board_list"].elements()) {
            // The set spans the four languages, so a number used for two of them fails too.
            EXPECT_TRUE(numbers.insert(notice["board_seq"].asInt()).second) << "posters would share a cached file";
            // The notice gives a full address, while the client wants only the path behind the
            // base address.
            const std::string path = notice["board_url"].asText().substr(gameServer->baseUrl().size());
            // JPEG data begins with these two bytes.
            EXPECT_THAT(browser.Get(path)->body, testing::StartsWith("\xFF\xD8")) << path;
        }
    }
    // Without this, empty notice lists would let the loops pass without checking a single poster.
    EXPECT_FALSE(numbers.empty());
    EXPECT_THAT(browser.Get("/privacy.do")->body, HasSubstr("Privacy policy"));
    EXPECT_THAT(browser.Get("/terms.do")->body, HasSubstr("Terms of service"));
    EXPECT_EQ(browser.Get("/notices/../../data/catalogue.json")->status, 404);
}

TEST_F(GameServerTest, TheHookSpoilsAReplyAfterItsRequestWasCarriedOut) {
    const Client kim = join("Kim");
    gameServer->setReplyHook([](OutgoingReply& reply) {
        if (reply.path != "/game/startArcadeGame") return;
        // The count `nth` belongs to the path: the call to `/user/checkPost` below comes first,
        // yet the first start still has number 1.
        reply.dropped = reply.nth == 1;
        if (reply.nth == 2) reply.body = "garbled";
    });
    // `Client::post()` would throw on a missing reply and parse the garbled one, so the raw result
    // is taken instead.
    const auto start = [&] { return postForm(kim.baseUrl, "/game/startArcadeGame", "login_token=" + kim.token); };
    kim.ok("/user/checkPost");
    EXPECT_EQ(start(), std::nullopt);
    EXPECT_EQ(start(), "garbled");
    // The hearts left are those after three starts, so the dropped and the garbled one were paid
    // for as well.
    EXPECT_THAT(start().value(), HasSubstr("\"heart\":2"));
}

TEST_F(GameServerTest, AnEditKeepsThePlayerConsistent) {
    const Client kim = join("Kim");
    // The edit sets only the league and the new part. The league points and the removal of the old
    // part from the outfit have to follow from `editPlayer()`.
    edit(kim, [](PlayerState& player) {
        player.league = 4;
        player.parts[10007] = {.copies = 1, .level = 3, .worn = true};
        player.parts.erase(40003);
    });
    const PlayerState state = stateOf(kim);
    EXPECT_EQ(state.leaguePoint, 500);
    EXPECT_FALSE(state.parts.at(10000).worn);
    EXPECT_TRUE(state.parts.at(10007).worn);
    EXPECT_FALSE(state.parts.contains(40003));
    // The index operator inserts an entry for a part number that the server does not accept, and
    // that is enough to have the edit refused.
    EXPECT_THROW(edit(kim, [](PlayerState& player) { player.parts[19999]; }), std::invalid_argument);
    EXPECT_THROW(gameServer->editPlayer("Nobody", [](PlayerState&) {}), std::invalid_argument);
}

TEST_F(GameServerTest, RequestsAtOnceCannotSpendTheSameCrossesTwice) {
    const Client kim = join("Kim");
    std::vector<std::future<Status>> attempts;
    for (int i = 0; i < 5; ++i) {
        // `std::launch::async` gives each request its own thread; the default policy could put
        // them off until `get()` and run them one after another.
        attempts.push_back(std::async(std::launch::async,
                                      [&] { return kim.status("/shop/buy/Shop", "product_type=1&product_seq=101"); }));
    }
    // A new player has 30 crosses and the product costs 10, so three of the five succeed and
    // nothing is left.
    EXPECT_EQ(std::count_if(attempts.begin(), attempts.end(), [](auto& done) { return done.get() == Status::Ok; }), 3);
    EXPECT_EQ(stateOf(kim).cash, 0);
    EXPECT_EQ(stateOf(kim).heart, 35);
}

TEST_F(GameServerTest, TheSeedRepeatsChestsButNotTokens) {
    const Client first = join("Kim");
    const Json box = first.ok("/game/openFreeBox")["box"];
    // The new server starts with no players, so Kim can join again and send the same requests in
    // the same order, on which the equal chest depends.
    gameServer = std::make_unique<GameServer>(options());
    const Client second = join("Kim");
    EXPECT_EQ(second.ok("/game/openFreeBox")["box"], box);
    EXPECT_NE(second.token, first.token);
}

// Needs no game server: the listener sends back the path it was asked for, which shows how the
// address and the path were joined.
TEST(HttpTest, AServersAddressMayHaveAPathOrABracketedHost) {
    const HttpListener echo(kLoopback, 0, [](const HttpRequest& request) {
        return HttpResponse{.contentType = "text/plain", .body = request.path};
    });
    const std::string port = std::to_string(echo.port());
    EXPECT_EQ(postForm("http://127.0.0.1:" + port + "/api", "/push/poll", ""), "/api/push/poll");
    EXPECT_EQ(postForm("http://[127.0.0.1]:" + port, "/push/poll", ""), "/push/poll");
}

}  // namespace
}  // namespace server
