/*
 * Applies the relay's rules to one message at a time and sends the answers through the callback
 * given at construction. A client becomes known by a Hello with the right application and version;
 * after that each message goes to the handle() overload for its type. Clients point at the room
 * they are in, and a room lists its members' ids beside its players, so entering and leaving must
 * update both sides. There is no locking here, so the caller must serialise the calls.
 */
#include "relay/RoomRegistry.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace server {

using realtime::ErrorCode;
namespace wire = realtime::wire;

RoomRegistry::RoomRegistry(std::string appId, std::string appVersion, Send send)
    : appId_(std::move(appId)), appVersion_(std::move(appVersion)), send_(std::move(send)) {}

// An unknown client may only say Hello. A known one that says it again lands in the catch-all
// handle(), which returns false, as for other messages that are not for the relay.
bool RoomRegistry::receive(ClientId from, const wire::Message& message) {
    const auto known = clients_.find(from);
    if (known != clients_.end()) {
        return std::visit([&](const auto& request) { return handle(known->second, request); }, message);
    }
    const auto* hello = std::get_if<wire::Hello>(&message);
    return hello != nullptr && greet(from, *hello);
}

// Leaves the room first, so that the others hear of it and no room keeps the id. An id that was
// never accepted has no entry and is ignored.
void RoomRegistry::remove(ClientId client) {
    const auto known = clients_.find(client);
    if (known == clients_.end()) return;
    handle(known->second, wire::LeaveRoom{});
    clients_.erase(known);
}

// Compares names only, so asking for the same name twice is true as soon as one room holds a
// player of that name.
bool RoomRegistry::shareRoom(const std::string& playerName, const std::string& otherName) const {
    return std::any_of(rooms_.begin(), rooms_.end(), [&](const HostedRoom& hosted) {
        const auto holds = [&players = hosted.room.players](const std::string& name) {
            return std::any_of(players.begin(), players.end(), [&](const auto& player) { return player.name == name; });
        };
        return holds(playerName) && holds(otherName);
    });
}

bool RoomRegistry::greet(ClientId from, const wire::Hello& hello) {
    const bool accepted = hello.appId == appId_ && hello.appVersion == appVersion_;
    if (accepted) clients_[from].id = from;
    send_(from, wire::Welcome{accepted ? ErrorCode::Ok : ErrorCode::InvalidAuthentication});
    return accepted;
}

bool RoomRegistry::handle(Client& client, const wire::JoinLobby& request) {
    // Someone who is looking for a match has finished with the last one.
    handle(client, wire::LeaveRoom{});
    client.lobby = request.name;
    // Counted after leaving the old room, so the figures no longer include the client there,
    // though playersOnline does count the client itself. Players and rooms are totals over all
    // lobbies; only openRoomsInLobby is limited to this one.
    realtime::LobbyStatistics statistics{.playersOnline = static_cast<int>(clients_.size())};
    for (const HostedRoom& hosted : rooms_) {
        statistics.playersInRooms += hosted.room.playerCount();
        ++statistics.rooms;
        if (hosted.takesRandomJoinFrom(client.lobby)) ++statistics.openRoomsInLobby;
    }
    send_(client.id, wire::LobbyJoined{statistics});
    return true;
}

bool RoomRegistry::handle(Client& client, const wire::EnterRoom& request) {
    const auto outcome = roomFor(client, request);
    if (const auto* error = std::get_if<ErrorCode>(&outcome)) {
        send_(client.id, wire::RoomEntered{request.kind, *error});
        // A failed entry is an ordinary answer, not a breach of the protocol, so the client stays
        // connected.
        return true;
    }
    HostedRoom& hosted = *std::get<HostedRoom*>(outcome);
    client.room = &hosted;
    // Numbers are not reused within a room: if 1 and 2 are in and 1 leaves, the next to enter is
    // 3.
    client.playerNumber = ++hosted.lastPlayerNumber;
    hosted.members.push_back(client.id);
    hosted.room.players.push_back({client.playerNumber, request.player.name, request.player.properties});
    // The newcomer gets the whole room, itself included, while those already there hear only of
    // the new player.
    send_(client.id, wire::RoomEntered{request.kind, ErrorCode::Ok, hosted.room});
    tellOthers(client, wire::PlayerJoined{hosted.room.players.back()});
    return true;
}

bool RoomRegistry::handle(Client& client, const wire::LeaveRoom& /*request*/) {
    if (client.room == nullptr) return true;
    // Must come before client.room is cleared, since tellOthers() finds the members through it.
    tellOthers(client, wire::PlayerLeft{client.playerNumber});
    HostedRoom& hosted = *std::exchange(client.room, nullptr);
    std::erase(hosted.members, client.id);
    std::erase_if(hosted.room.players, [&](const auto& player) { return player.number == client.playerNumber; });
    // Compared by address, because a closed room and a newer one may share a name.
    if (hosted.members.empty()) rooms_.remove_if([&](const HostedRoom& other) { return &other == &hosted; });
    return true;
}

bool RoomRegistry::handle(Client& client, const wire::Ping& ping) {
    send_(client.id, ping);
    return true;
}

bool RoomRegistry::handle(Client& client, const wire::RoomChanged& change) {
    if (client.room != nullptr) client.room->room.options = change.options;
    tellOthers(client, change);
    return true;
}

bool RoomRegistry::handle(Client& client, const wire::Event& event) {
    // The event is rebuilt with the sender's own number, whatever number it came with.
    tellOthers(client, wire::Event{client.playerNumber, event.code, event.payload});
    return true;
}

// Random joins take the oldest fitting room and fail if there is none. A named entry of another
// kind creates the room when no such name exists. With a namesake, Create succeeds only if that
// one is closed, and other kinds need it open and not full.
auto RoomRegistry::roomFor(const Client& client, const wire::EnterRoom& request)
    -> std::variant<HostedRoom*, ErrorCode> {
    if (client.room != nullptr) return ErrorCode::NotAllowed;
    if (request.kind == wire::EntryKind::JoinRandom) {
        for (HostedRoom& hosted : rooms_) {
            if (hosted.takesRandomJoinFrom(client.lobby)) return &hosted;
        }
        return ErrorCode::NoMatchFound;
    }

    // The newest of that name: a closed room gives its name up to the next one created, so that two friends can meet
    // again while one of them still lingers in their last room.
    const auto named = std::find_if(rooms_.rbegin(), rooms_.rend(), [&](const HostedRoom& hosted) {
        return !hosted.lobby && hosted.room.name == request.name;
    });
    if (named == rooms_.rend()) return createRoom(client, request);
    const bool open = named->room.options.open;
    if (request.kind == wire::EntryKind::Create) {
        if (open) return ErrorCode::GameAlreadyExists;
        return createRoom(client, request);
    }
    if (!open) return ErrorCode::GameClosed;
    if (named->isFull()) return ErrorCode::GameFull;
    return &*named;
}

// Clients keep pointers to the rooms, which works because a std::list does not move its elements
// when others come or go. A nameless room gets a made-up name, "room-1" for the first, and its
// creator's lobby, which opens it to random joins and hides it from entry by name.
RoomRegistry::HostedRoom* RoomRegistry::createRoom(const Client& creator, const wire::EnterRoom& request) {
    HostedRoom& hosted = rooms_.emplace_back(HostedRoom{.room = {request.name, request.options}});
    if (request.name.empty()) {
        hosted.room.name = fmt::format("room-{}", ++roomsMade_);
        hosted.lobby = creator.lobby;
    }
    return &hosted;
}

void RoomRegistry::tellOthers(const Client& client, const wire::Message& message) const {
    if (client.room == nullptr) return;
    for (const ClientId member : client.room->members) {
        if (member != client.id) send_(member, message);
    }
}

}  // namespace server
