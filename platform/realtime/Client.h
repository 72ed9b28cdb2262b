#pragma once

#include <functional>
#include <memory>
#include <string>

#include "realtime/Listener.h"
#include "realtime/wire/Room.h"

namespace realtime {

class Link;

struct Authentication {
    std::string userId;
    std::string userName;
};

/// The room client: lobbies, rooms and events through a relay, lossless and in order.
///
/// Operations return at once, and tell whether their request was sent; the answers reach the listener only inside
/// service. Sending and keeping the connection alive do not depend on service. Main thread only.
class Client {
public:
    Client(Listener& listener, std::string appId, std::string appVersion);
    ~Client();

    /// `address` is "host:port". Refused while a connect is under way; an established connection is replaced.
    bool connect(const Authentication& authentication, const std::string& address);
    /// Does nothing without a connection.
    void disconnect();
    void service();

    bool opJoinLobby(const std::string& name);
    /// Takes an open, visible, nameless room of the current lobby that has space.
    bool opJoinRandomRoom();
    /// With an empty name, the relay names the room and random joins can find it.
    bool opCreateRoom(const std::string& name, const RoomOptions& options);
    bool opJoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    /// The client is out of the room at once, and stays connected.
    bool opLeaveRoom();
    /// To the other players of the room.
    bool opRaiseEvent(int eventCode, const Properties& payload);
    /// Makes the room closed and invisible.
    bool closeRoom();
    bool setPropertiesListedInLobby(std::vector<std::string> names);

    /// The name and properties travel with every join.
    Player& localPlayer() { return localPlayer_; }
    bool isConnected() const { return state_ == State::Connected; }
    bool isInRoom() const { return !room_.players.empty(); }
    bool isMasterClient() const { return isInRoom() && room_.players.front().number == localPlayer_.number; }
    /// A room without players while the client is in none.
    const Room& currentRoom() const { return room_; }
    const LobbyStatistics& statistics() const { return statistics_; }

    /// Shown the payload of every event that is sent, for tools that log the traffic.
    void setObserver(std::function<void(const Properties&)> observer) { observer_ = std::move(observer); }
    /// Blocks until all that the relay has for this client has arrived, so that the next service delivers it.
    void waitUntilIdle();

private:
    enum class State { Disconnected, Connecting, Connected };
    struct Dispatch;

    template <class Message>
    bool sendIf(bool allowed, Message message);
    void forgetRoom();
    void dropLink();

    Listener& listener_;
    std::string appId_;
    std::string appVersion_;
    std::unique_ptr<Link> link_;
    std::function<void(const Properties&)> observer_;
    State state_ = State::Disconnected;
    Player localPlayer_;
    Room room_;
    LobbyStatistics statistics_;
    bool disconnectUnreported_ = false;
};

}  // namespace realtime
