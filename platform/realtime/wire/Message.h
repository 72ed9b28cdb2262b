#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "realtime/wire/Room.h"

/// What a room client and the relay say to each other over TCP.
///
/// A frame is a length, then that many bytes: the message's place in `Message`, then its fields. Numbers and lengths
/// are four bytes, high byte first; a flag is one byte; a text, list or map is its length and then its elements.
namespace realtime::wire {

inline constexpr std::size_t kLengthBytes = 4;
inline constexpr std::size_t kLargestMessage = 64 * 1024;

enum class EntryKind : int { JoinRandom, Create, JoinOrCreate };

// From the client.

struct Hello {
    std::string appId;
    std::string appVersion;
    /// Only for the relay's log: neither of these proves who the client is.
    std::string userId;
    std::string userName;
    auto fields() { return std::tie(appId, appVersion, userId, userName); }
};
struct JoinLobby {
    std::string name;
    auto fields() { return std::tie(name); }
};
struct EnterRoom {
    EntryKind kind = EntryKind::JoinRandom;
    std::string name;
    RoomOptions options;
    Player player;
    auto fields() { return std::tie(kind, name, options, player); }
};
struct LeaveRoom {
    static auto fields() { return std::tie(); }
};

// From the relay.

struct Welcome {
    ErrorCode error = ErrorCode::Ok;
    auto fields() { return std::tie(error); }
};
struct LobbyJoined {
    LobbyStatistics statistics;
    auto fields() { return std::tie(statistics); }
};
/// On success the client is the room's last player.
struct RoomEntered {
    EntryKind kind = EntryKind::JoinRandom;
    ErrorCode error = ErrorCode::Ok;
    Room room;
    auto fields() { return std::tie(kind, error, room); }
};
struct PlayerJoined {
    Player player;
    auto fields() { return std::tie(player); }
};
struct PlayerLeft {
    int number = 0;
    auto fields() { return std::tie(number); }
};

// Both ways: the relay echoes a Ping, and passes the other two on to the rest of the room.

struct Ping {
    int token = 0;
    auto fields() { return std::tie(token); }
};
struct RoomChanged {
    RoomOptions options;
    auto fields() { return std::tie(options); }
};
struct Event {
    /// Filled in by the relay.
    int sender = 0;
    int code = 0;
    Properties payload;
    auto fields() { return std::tie(sender, code, payload); }
};

/// New messages go at the end.
using Message = std::variant<Hello, JoinLobby, EnterRoom, LeaveRoom, Welcome, LobbyJoined, RoomEntered, PlayerJoined,
                             PlayerLeft, Ping, RoomChanged, Event>;

/// The whole frame, with its length.
std::string encode(Message message);
/// The length that a frame's first kLengthBytes announce.
std::size_t decodeLength(std::string_view header);
/// From the bytes after the length; nothing unless they are exactly one message.
std::optional<Message> decode(std::string_view body);

}  // namespace realtime::wire
