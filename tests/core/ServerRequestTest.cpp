/*
 * Sends the gateway's requests to a real HTTP server on the loopback address, which answers with
 * what it received, so the tests can read the exact wire format from the reply. Requests go out at
 * once or later, but their replies reach a listener only when the game is stepped. Each test
 * therefore queues its requests, may change or destroy listeners meanwhile, and then takes one
 * step and looks at what arrived. The last test needs no server and feeds bodies straight to the
 * reply parser.
 */
#include "core/net/ServerRequest.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "core/player/UserInfo.h"
#include "engine/io/HttpClient.h"
#include "support/GameDriver.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Answers every request with its method, its target and its body; the cheat's path fails.
class EchoServer {
public:
    EchoServer() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            // The body still says status 0, so a test can tell whether the transfer's error or the
            // body decides.
            if (request.path == api::kMobileCheat.path) response.status = 500;
            // The target includes the query and the body is put in unescaped, so parameters used
            // here must not contain a quote. A GET has an empty body, which leaves a blank at the
            // end of its echo.
            response.body =
                fmt::format(R"({{"status":0,"echo":"{} {} {}"}})", request.method, request.target, request.body);
        };
        http_.Get(".*", echo).Post(".*", echo);
        // Takes a free port before the thread starts, so url() is valid as soon as the constructor
        // is done.
        port_ = http_.bind_to_any_port("127.0.0.1");
        // Listening blocks, hence the thread of its own. The constructor then waits until the
        // server runs, so no request can come too early.
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }
    // The order matters: stop() makes the listening call return, and without it join() would wait
    // forever. A thread that was not joined would end the program when destroyed.
    ~EchoServer() {
        http_.stop();
        thread_.join();
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}", port_); }

private:
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
};

// Keeps replies in order of arrival. Both lists grow together, so the same index means the same
// reply.
struct Listener : IHttpRequestListener {
    void httpRequestListener(const ApiReply& reply) override {
        replies.push_back(reply);
        echoes.push_back(reply.json().getString("echo"));
    }

    std::vector<ApiReply> replies;
    std::vector<std::string> echoes;
};

class ServerRequestTest : public testing::Test {
protected:
    // Declared before the game, whose options need the server's address. Members are destroyed in
    // reverse, so the server also outlives the game.
    EchoServer server;
    GameDriver game{{.boot = false, .game = {.serverUrl = server.url()}}};
    ServerRequest& gateway = ServerRequest::getInstance();
    Listener screen;
};

}  // namespace

TEST_F(ServerRequestTest, SendsPairsInKeyOrderUnescapedAndWithoutSuffixes) {
    UserInfo::getInstance().getUserIDInfo().loginToken = "T";
    // The number after the colon lets one key occur twice and fixes the order: inven_seqs:0 with 5
    // comes before inven_seqs:1 with 7, and both are sent as inven_seqs. The login token is added
    // to this POST from the user's data, but not to the GET below.
    gateway.request(&screen, api::kUserWearItem, {{"z", "a&b"}, {"inven_seqs:1", "7"}, {"inven_seqs:0", "5"}});
    gateway.doGet(api::kShopGetShopList, {{"b", "2"}, {"a", "1"}});
    // Even a reply that is already there must not reach the listener before the next step.
    EXPECT_THAT(screen.replies, IsEmpty());
    game.step();

    EXPECT_THAT(screen.echoes, ElementsAre("POST /user/wearItem inven_seqs=5&inven_seqs=7&login_token=T&z=a&b",
                                           "GET /shop/get/ShopList?a=1&b=2 "));
    ASSERT_EQ(screen.replies.size(), 2U);
    EXPECT_TRUE(screen.replies[1].is(api::kShopGetShopList));
    EXPECT_FALSE(screen.replies[1].is(api::kUserWearItem));
}

// The server answers 500 here. The reply counts as not transferred, but it still knows which
// request it belongs to, so a listener can react to the right one.
TEST_F(ServerRequestTest, AFailedTransferStillNamesItsRequest) {
    gateway.request(&screen, api::kMobileCheat);
    game.step();

    ASSERT_EQ(screen.replies.size(), 1U);
    EXPECT_TRUE(screen.replies[0].is(api::kMobileCheat));
    EXPECT_FALSE(screen.replies[0].transferred());
    EXPECT_FALSE(screen.replies[0].ok()) << "the body said 0, but it came with an error code";
}

TEST_F(ServerRequestTest, AReplyGoesToWhoeverHoldsItsSlotWhenItArrives) {
    Listener later;
    Listener app;
    Listener topBar;
    gateway.setGameAppHttpRequestCompleted(&app);
    gateway.setTopBarHttpRequestCompleted(&topBar);
    gateway.request(&screen, api::kUserCheckPost);
    gateway.gameAppDoPost(api::kGameApplyFriendList, {});
    gateway.topBarDoPost(api::kUserSelectUser, {});
    // No listener was set for profile pictures, so this reply has nowhere to go and must not turn
    // up in another slot.
    gateway.doGetProfileImg(server.url() + "/picture", "an empty slot drops it");
    // Takes over the slot that the first request had given to the screen. The reply is still
    // pending, so it goes to the new holder.
    gateway.setHttpRequestCompleted(&later);
    game.step();

    EXPECT_THAT(screen.echoes, IsEmpty());
    EXPECT_THAT(later.echoes, ElementsAre(HasSubstr("checkPost")));
    EXPECT_THAT(app.echoes, ElementsAre(HasSubstr("applyFriendList")));
    EXPECT_THAT(topBar.echoes, ElementsAre(HasSubstr("selectUser")));
}

TEST_F(ServerRequestTest, AReplyForSomeoneWhoIsGoneIsDropped) {
    std::vector<std::string> called;
    auto gone = std::make_unique<Listener>();
    gateway.request(gone.get(), api::kUserCheckPost);
    gateway.doPost(gone.get(), api::kUserCheckPost, {}, [&](const ApiReply&) { called.emplace_back("gone"); });
    gateway.doPost(&screen, api::kUserCheckPost, {}, [&](const ApiReply&) { called.emplace_back("alive"); });
    // Both requests are pending at this point. The gateway has to notice that the listener has
    // died, for the plain form as well as for the one with a callback, or the step would call into
    // freed memory.
    gone.reset();
    game.step();

    EXPECT_THAT(called, ElementsAre("alive"));
}

TEST_F(ServerRequestTest, SecretsAreSentButNotLogged) {
    gateway.setHttpRequestCompleted(&screen);
    gateway.doPost(api::kShopChargeReady,
                   {{"login_token", "hush1"}, {"openkey", "hush2"}, {"secret_code", "hush3"}, {"product_seq", "301"}});
    game.step();

    EXPECT_THAT(screen.echoes, ElementsAre(HasSubstr("login_token=hush1&openkey=hush2")));
    EXPECT_THAT(game.log().lines, Contains("api param = product_seq:301"));
    // The three secrets share the beginning "hush", so one search covers them all, in the lines of
    // the request and of its reply.
    EXPECT_THAT(game.log().lines, Each(Not(HasSubstr("hush"))));
}

TEST(ApiReply, ReadsTheFirstObjectOfABody) {
    constexpr int kNone = ApiReply::kNoStatus;
    // An object must start at the very first byte and be closed; what follows its closing brace is
    // ignored. Braces inside strings do not count, nor does a quote after a backslash. A body can
    // be parsed and still have no status, if that is absent or not a number.
    const struct {
        std::string body;
        bool parsed;
        int status;
    } cases[] = {
        {"{\"status\":0}\n", true, 0},
        {R"({"status":7,"a":{"b":{}}}{"status":0})", true, 7},
        {R"({"name":"a}\"}\\","status":0}<br>})", true, 0},
        {R"({"name":"{","status":0})", true, 0},
        {R"({"gold":5})", true, kNone},
        {R"({"status":[0]})", true, kNone},
        {R"( {"status":0})", false, kNone},
        {R"({"status":0,"a":{})", false, kNone},
        {R"(7})", false, kNone},
        {"<html>", false, kNone},
        {"", false, kNone},
    };
    for (const auto& expected : cases) {
        const ApiReply reply({.succeeded = true, .body = expected.body});
        EXPECT_EQ(reply.parsed(), expected.parsed) << expected.body;
        EXPECT_EQ(reply.status(), expected.status) << expected.body;
    }
}
