/*
 * Runs a real relay inside the test process and drives it with clients over loopback TCP. A Peer
 * turns the callbacks of its client into words, joined by commas in the order they came, so one
 * string comparison checks content, order and the absence of anything extra. Its heard() first
 * waits for the client to be idle, then services it and empties the text. The fixture's enterLobby
 * and match bring peers to a known state and consume what they hear on the way, so a test sees
 * just what follows.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <list>

#include "GameServer.h"
#include "realtime/Client.h"
#include "realtime/wire/Message.h"
#include "relay/Relay.h"

namespace realtime {
namespace {

/// A client that notes what it is told.
class Peer : private Listener {
public:
    Peer(const std::string& name, const std::string& address, const std::string& version = server::kDefaultAppVersion)
        : client(*this, server::kDefaultAppId, version) {
        // The profile goes in before any room is joined, because joinRoomEventAction reads
        // userInfo from whoever arrives, the peer itself included.
        client.localPlayer().name = name;
        client.localPlayer().properties["userInfo"] = "profile of " + name;
        client.connect({"-1", name}, address);
    }

    /// Everything since the last call.
    std::string heard() {
        client.waitUntilIdle();
        client.service();
        return std::exchange(heard_, {});
    }

    /// For what follows from another client's dropped link, which nothing can be synchronised with.
    std::string nextHeard() {
        // Loops until some event comes, so it must be called only when one is certain to follow.
        std::string text;
        while (text.empty()) text = heard();
        return text;
    }

    Client client;

private:
    void note(const std::string& event) { heard_ += (heard_.empty() ? "" : ", ") + event; }
    void note(const char* event, ErrorCode error) { note(fmt::format("{} {}", event, static_cast<int>(error))); }
    void connectReturn(ErrorCode error) override { note("connect", error); }
    void disconnectReturn() override { note("disconnect"); }
    void joinLobbyReturn() override { note("lobby"); }
    void joinRandomRoomReturn(ErrorCode error) override { note("random", error); }
    // Asks for the role inside the callback, so "master 0" also proves that the client already
    // counts as master at that moment.
    void createRoomReturn(ErrorCode error) override { note(client.isMasterClient() ? "master" : "create", error); }
    void joinOrCreateRoomReturn(ErrorCode error) override { note("named", error); }
    void joinRoomEventAction(const Player& player) override { note(player.properties.at("userInfo")); }
    void leaveRoomEventAction(int number) override { note(fmt::format("left {}", number)); }
    void customEventAction(int, int, const Properties& payload) override { note(payload.at("data")); }

    std::string heard_;
};

class RelayTest : public testing::Test {
protected:
    Peer& enterLobby(const std::string& name, const std::string& lobby = "1") {
        // A list never moves its elements, so the returned reference stays good as more peers are
        // added, and so does the listener reference that the client got from *this.
        Peer& peer = peers_.emplace_back(name, relay_->address());
        EXPECT_EQ(peer.heard(), "connect 0");
        peer.client.opJoinLobby(lobby);
        EXPECT_EQ(peer.heard(), "lobby");
        return peer;
    }

    // Fills a nameless room for two in lobby 1. The random join can land only there as long as no
    // other open nameless room of that lobby has space; since the room is then full, match can be
    // called again and again.
    std::pair<Peer&, Peer&> match(const std::string& first, const std::string& second) {
        Peer& creator = enterLobby(first);
        creator.client.opCreateRoom("", {.maxPlayers = 2});
        EXPECT_EQ(creator.heard(), "master 0, profile of " + first);
        Peer& joiner = enterLobby(second);
        joiner.client.opJoinRandomRoom();
        EXPECT_EQ(joiner.heard(), "random 0, profile of " + second);
        EXPECT_EQ(creator.heard(), "profile of " + second);
        return {creator, joiner};
    }

    /// Writes raw bytes to the relay, and returns once the relay has hung up.
    void speakUntilDropped(const std::string& bytes) {
        const int raw = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in relay{AF_INET, htons(relay_->port()), {htonl(INADDR_LOOPBACK)}};
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_EQ(::connect(raw, reinterpret_cast<const sockaddr*>(&relay), sizeof relay), 0);
        ::send(raw, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // Discards whatever the relay answers. A hang-up shows as 0 or as an error, and both end
        // the loop.
        for (char byte = 0; ::read(raw, &byte, 1) > 0;) continue;
        ::close(raw);
    }

    // Optional so that a test can shut the relay down or replace it. Port 0 lets the system pick a
    // free port. Declared before peers_, it is destroyed after them.
    std::optional<server::Relay> relay_{server::RelayOptions{.port = 0}};
    std::list<Peer> peers_;
};

// The seeker in lobby 1 finds four rooms and may enter none: one is full, one belongs to lobby 2,
// one has a name and one is closed.
TEST_F(RelayTest, RandomJoinTakesOnlyAnOpenNamelessRoomOfItsLobbyWithSpace) {
    auto [ann, bob] = match("ann", "bob");
    EXPECT_FALSE(bob.client.isMasterClient());
    EXPECT_EQ(bob.client.currentRoom().players.front().name, "ann");
    EXPECT_TRUE(relay_->shareRoom("bob", "ann"));

    Peer& otherLeague = enterLobby("cat", "2");
    otherLeague.client.opCreateRoom("", {.maxPlayers = 2});
    Peer& friendly = enterLobby("dan");
    friendly.client.opJoinOrCreateRoom("danA1Z2H3eve", {});
    Peer& closed = enterLobby("eve");
    closed.client.opCreateRoom("", {.open = false});
    // Waits for all requests so far, so that the rooms exist before the seeker looks for one.
    for (Peer& peer : peers_) peer.heard();

    Peer& seeker = enterLobby("fay");
    seeker.client.opJoinRandomRoom();
    EXPECT_EQ(seeker.heard(), "random 32760");
    EXPECT_FALSE(relay_->shareRoom("ann", "dan"));
}

TEST_F(RelayTest, FriendsCanMeetAgainWhileOneLingersInTheirClosedRoom) {
    Peer& ann = enterLobby("ann");
    Peer& bob = enterLobby("bob");
    for (Peer* peer : {&ann, &bob}) {
        peer->client.opJoinOrCreateRoom("ours", {});
        // Finishing Ann's join before Bob's begins makes her player number 1, which the later
        // "left 1" relies on.
        peer->heard();
    }
    ann.client.closeRoom();
    ann.client.opLeaveRoom();
    ann.client.opJoinOrCreateRoom("ours", {});
    EXPECT_EQ(ann.heard(), "named 32764");
    // Creating works where joining has just failed: the closed room is still there with Bob in it,
    // but it does not keep others from using its name.
    ann.client.opCreateRoom("ours", {});
    EXPECT_EQ(ann.heard(), "master 0, profile of ann");
    // Bob hears of Ann's leaving but not of her arrival in the new room, as he is still in the old
    // one.
    EXPECT_EQ(bob.heard(), "left 1");
    bob.client.opLeaveRoom();
    bob.client.opJoinOrCreateRoom("ours", {});
    bob.heard();
    EXPECT_EQ(ann.heard(), "profile of bob");
}

TEST_F(RelayTest, PartingWordsArriveWithoutServiceAndThenExactlyOneLeave) {
    auto [ann, bob] = match("ann", "bob");
    // Three calls in a row with no service between them: the event and the leave must still go out
    // before the link closes.
    ann.client.opRaiseEvent(2, {{"data", "bye"}});
    ann.client.opLeaveRoom();
    ann.client.disconnect();
    std::string heard = bob.nextHeard();
    // The two events may reach Bob together or one at a time, so a lone "bye" is completed by the
    // next batch.
    if (heard == "bye") heard += ", " + bob.nextHeard();
    EXPECT_EQ(heard, "bye, left 1");
    EXPECT_EQ(ann.heard(), "disconnect");

    // A second disconnect must do nothing: Ann gets no further callback, and Bob no second leave
    // when her link ends.
    ann.client.disconnect();
    EXPECT_FALSE(ann.client.opLeaveRoom());
    EXPECT_EQ(ann.heard() + bob.heard(), "");
    EXPECT_EQ(ann.client.currentRoom().playerCount(), 0);
}

TEST_F(RelayTest, TheHostMayStandInBracketsAsInAWebAddress) {
    EXPECT_EQ(Peer("ann", fmt::format("[127.0.0.1]:{}", relay_->port())).heard(), "connect 0");
}

TEST_F(RelayTest, FailuresAreReportedOnce) {
    EXPECT_EQ(Peer("old", relay_->address(), "0.9").heard(), "connect 32767");
    EXPECT_EQ(Peer("lost", "no port").heard(), "connect -1");
    EXPECT_THROW(server::Relay({.port = relay_->port()}), server::PortTakenError);

    Peer& ann = enterLobby("ann");
    // Kept in a copy, because relay_ is empty after the reset and can no longer be asked.
    const std::string address = relay_->address();
    relay_.reset();
    EXPECT_EQ(ann.heard(), "disconnect");
    EXPECT_EQ(ann.heard(), "");
    EXPECT_EQ(Peer("late", address).heard(), "connect -1");
}

TEST_F(RelayTest, NonsenseAndSilenceAreDroppedWithoutHarmingTheOthers) {
    relay_.emplace(server::RelayOptions{.port = 0, .silenceLimit = std::chrono::seconds(3)});
    auto [ann, bob] = match("ann", "bob");
    const std::string hello = wire::encode(wire::Hello{server::kDefaultAppId, server::kDefaultAppVersion});
    // The explicit length of 12 is needed because the literal starts with zero bytes, which would
    // otherwise end the string at once.
    const std::string cutShort = std::string("\0\0\0\x08\0\0\0\x01\x7f\xff\xff\xff", 12);
    // In turn: another protocol, a request before the greeting, a message out of place after it, a
    // broken message, and a greeting followed by silence. The last is dropped only when the
    // silence limit of three seconds runs out, and Ann and Bob must outlast that too.
    for (const std::string& bytes : {std::string("GET / HTTP/1.1\r\n\r\n"), wire::encode(wire::JoinLobby{"1"}),
                                     hello + wire::encode(wire::PlayerLeft{1}), hello + cutShort, hello}) {
        speakUntilDropped(bytes);
    }
    ann.client.opRaiseEvent(2, {{"data", "still here"}});
    EXPECT_EQ(ann.heard(), "") << "events go to the others only";
    EXPECT_EQ(bob.heard(), "still here");
}

TEST_F(RelayTest, TwoHundredRoomsLoseAndReorderNothing) {
    constexpr int kRooms = 200;
    constexpr int kEvents = 50;
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // Client and relay share this process, so 400 peers need at least 800 descriptors. The soft
    // limit may be lower and is raised as far as the hard one.
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);

    std::vector<std::pair<Peer&, Peer&>> rooms;
    for (int i = 0; i < kRooms; ++i) rooms.push_back(match(fmt::format("a{}", i), fmt::format("b{}", i)));
    std::vector<std::string> expected(kRooms);
    for (int event = 0; event < kEvents; ++event) {
        for (int i = 0; i < kRooms; ++i) {
            const std::string text = fmt::format("{}/{}", i, event);
            rooms[i].first.client.opRaiseEvent(2, {{"data", text}});
            rooms[i].second.client.opRaiseEvent(2, {{"data", text}});
            // Both members send the same text and hear only each other, so one expected string
            // serves both, as "3/0, 3/1, 3/2" for room 3.
            expected[i] += (event > 0 ? ", " : "") + text;
        }
    }
    // Waits for both sides of each room, since what one member hears depends on the other having
    // finished sending.
    for (Peer& peer : peers_) peer.client.waitUntilIdle();
    for (int i = 0; i < kRooms; ++i) {
        ASSERT_EQ(rooms[i].first.heard(), expected[i]);
        ASSERT_EQ(rooms[i].second.heard(), expected[i]);
    }
}

}  // namespace
}  // namespace realtime
