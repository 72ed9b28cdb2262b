// The relay's wire format and its rules. An input is a row of frames, each after a byte that says who sends it.

#include <set>

#include "fuzz/FuzzTarget.h"
#include "relay/RoomRegistry.h"

using namespace realtime::wire;
using server::RoomRegistry;

namespace {

constexpr int kClients = 4;

// The encoded message begins with its own length, so a frame is the sender's byte, the length and
// the body.
std::string from(char client, const Message& message) {
    return client + encode(message);
}

// Plays a row of frames from up to four clients into a fresh registry. Every message that can be
// decoded, and every one the registry sends, must also survive being encoded and decoded again.
class RelayTarget : public FuzzTarget {
public:
    bool readsText() const override { return false; }

    std::vector<std::string> seeds() override {
        std::string arrivals;
        for (char client = 0; client < kClients; ++client) {
            arrivals += from(client, Hello{"app", "1", "7", "Kim"}) + from(client, JoinLobby{"league"});
        }
        // Rooms hold two players, so in the second seed the third client asks for a "den" that is
        // already full.
        const auto enter = [](char client, EntryKind kind, const std::string& room) {
            return from(client, EnterRoom{kind, room, {.maxPlayers = 2}, {.name = "7", .properties = {{"a", "b"}}}});
        };
        const std::string fight = from(1, Event{.code = 1, .payload = {{"text", "ready"}}}) + from(0, Ping{5}) +
                                  from(0, RoomChanged{{.open = false, .propertiesListedInLobby = {"a"}}}) +
                                  from(0, LeaveRoom{});
        // Used for the messages a server normally sends. Here they come from a client, so that the
        // decoder and the registry meet those kinds too.
        const realtime::Room room{.name = "den", .players = {{.number = 1, .name = "7"}}};
        return {
            arrivals + enter(0, EntryKind::Create, "") + enter(1, EntryKind::JoinRandom, "") + fight,
            arrivals + enter(0, EntryKind::JoinOrCreate, "den") + enter(1, EntryKind::JoinOrCreate, "den") +
                enter(2, EntryKind::JoinOrCreate, "den") + fight,
            from(0, Welcome{}) + from(0, LobbyJoined{}) + from(0, RoomEntered{.room = room}) +
                from(0, PlayerJoined{room.players.front()}) + from(0, PlayerLeft{1}),
        };
    }

    void run(std::string_view input) override {
        // Declared before the registry, whose callback refers to it.
        std::set<RoomRegistry::ClientId> connected;
        RoomRegistry registry("app", "1", [&connected](RoomRegistry::ClientId to, const Message& message) {
            check(connected.contains(to), "nothing is sent to a client that has gone");
            checkTravels(message);
        });

        // More than kLengthBytes must remain: the sender's byte and a complete length. A shorter
        // rest is ignored.
        while (input.size() > kLengthBytes) {
            // The cast keeps bytes above 127 from turning negative before the remainder is taken;
            // 7 gives client 3 and 200 gives client 0.
            const RoomRegistry::ClientId client = static_cast<unsigned char>(input.front()) % kClients;
            // substr stops at the end of the input, so a length that promises too much yields a
            // shorter body. The next line therefore removes the body's real size, not the
            // announced one.
            const std::string_view body = input.substr(1 + kLengthBytes, decodeLength(input.substr(1, kLengthBytes)));
            input.remove_prefix(1 + kLengthBytes + body.size());

            // Comes before receive, so that answers to this client pass the check. One that was
            // dropped earlier counts as connected again.
            connected.insert(client);
            const std::optional<Message> message = decode(body);
            if (message) checkTravels(*message);
            if (message && registry.receive(client, *message)) continue;
            // Erased before the removal, so that a farewell sent to the leaving client itself
            // would be a find.
            connected.erase(client);
            registry.remove(client);
        }
        // Clients that never came or have already gone are removed too, which the registry must
        // accept.
        for (RoomRegistry::ClientId client = 0; client < kClients; ++client) registry.remove(client);
        check(!registry.shareRoom("7", "7"), "no room outlives its players");
    }

private:
    static void checkTravels(const Message& message) {
        const std::string frame = encode(message);
        const std::optional<Message> arrived = decode(std::string_view(frame).substr(kLengthBytes));
        // Compares the bytes of both encodings, so a field lost in decoding shows up as a
        // different frame.
        check(arrived && encode(*arrived) == frame, "a message arrives as it was sent");
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> makeRelayTarget() {
    return std::make_unique<RelayTarget>();
}
