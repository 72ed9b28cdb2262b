#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "realtime/wire/Message.h"

namespace server {

/// The relay's rules: who is in which lobby and room, and who hears what. It knows nothing of sockets or threads.
class RoomRegistry {
public:
    using ClientId = long;
    using Send = std::function<void(ClientId to, realtime::wire::Message message)>;

    RoomRegistry(std::string appId, std::string appVersion, Send send);

    /// Returns false when the client has broken the protocol, or been refused, and must be dropped.
    bool receive(ClientId from, const realtime::wire::Message& message);
    void remove(ClientId client);

    bool shareRoom(const std::string& playerName, const std::string& otherName) const;

private:
    struct HostedRoom {
        realtime::Room room;
        /// Parallel to the room's players.
        std::vector<ClientId> members;
        /// Set only for a nameless room, which random joins from that lobby may take.
        std::optional<std::string> lobby;
        int lastPlayerNumber = 0;

        bool isFull() const { return room.options.maxPlayers > 0 && room.playerCount() >= room.options.maxPlayers; }
        bool takesRandomJoinFrom(const std::string& joinersLobby) const {
            return lobby == joinersLobby && room.options.open && room.options.visible && !isFull();
        }
    };
    struct Client {
        ClientId id = 0;
        std::string lobby;
        HostedRoom* room = nullptr;
        int playerNumber = 0;
    };

    bool greet(ClientId from, const realtime::wire::Hello& hello);
    bool handle(Client& client, const realtime::wire::JoinLobby& request);
    bool handle(Client& client, const realtime::wire::EnterRoom& request);
    bool handle(Client& client, const realtime::wire::LeaveRoom& request);
    bool handle(Client& client, const realtime::wire::Ping& ping);
    bool handle(Client& client, const realtime::wire::RoomChanged& change);
    bool handle(Client& client, const realtime::wire::Event& event);
    static bool handle(Client& /*client*/, const auto& /*notForTheRelay*/) { return false; }

    /// The room that the request leads to, made if need be, or why there is none.
    std::variant<HostedRoom*, realtime::ErrorCode> roomFor(const Client& client,
                                                           const realtime::wire::EnterRoom& request);
    HostedRoom* createRoom(const Client& creator, const realtime::wire::EnterRoom& request);
    void tellOthers(const Client& client, const realtime::wire::Message& message) const;

    std::string appId_;
    std::string appVersion_;
    Send send_;
    std::map<ClientId, Client> clients_;
    /// Oldest first.
    std::list<HostedRoom> rooms_;
    long roomsMade_ = 0;
};

}  // namespace server
