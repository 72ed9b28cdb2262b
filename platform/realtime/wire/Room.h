#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace realtime {

using Properties = std::map<std::string, std::string>;

enum class ErrorCode : int {
    Ok = 0,
    /// The client's own: the relay could not be reached, or did not answer.
    Unreachable = -1,
    /// The operation does not fit the client's state, such as a join from inside a room.
    NotAllowed = -3,
    NoMatchFound = 32760,
    GameClosed = 32764,
    GameFull = 32765,
    GameAlreadyExists = 32766,
    /// The application id or version is not the relay's.
    InvalidAuthentication = 32767,
};

// `fields` lists, in order, what travels.

struct Player {
    /// From 1, in order of joining; 0 outside a room.
    int number = 0;
    std::string name;
    Properties properties;

    auto fields() { return std::tie(number, name, properties); }
};

struct RoomOptions {
    bool visible = true;
    bool open = true;
    /// 0 is no limit.
    int maxPlayers = 0;
    std::vector<std::string> propertiesListedInLobby;

    auto fields() { return std::tie(visible, open, maxPlayers, propertiesListedInLobby); }
};

struct Room {
    std::string name;
    RoomOptions options;
    /// In order of joining. The first is the master client.
    std::vector<Player> players;

    int playerCount() const { return static_cast<int>(players.size()); }
    auto fields() { return std::tie(name, options, players); }
};

/// How busy the relay was when the lobby was joined.
struct LobbyStatistics {
    int playersOnline = 0;
    int playersInRooms = 0;
    int rooms = 0;
    int openRoomsInLobby = 0;

    auto fields() { return std::tie(playersOnline, playersInRooms, rooms, openRoomsInLobby); }
};

}  // namespace realtime
