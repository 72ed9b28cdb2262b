/*
 * Keeps the client's side of a relay connection: its state, the room it is in and that room's
 * players. Operations test the state and hand a message to the link; answers wait there until
 * service takes them out and Dispatch applies each one, updating the state before it tells the
 * listener. Listener calls may therefore start new operations, or even drop the link. Link, state
 * and room are cleared together by dropLink, while the report of a disconnect waits for the next
 * service.
 */
#include "realtime/Client.h"

#include <utility>

#include "realtime/Link.h"

namespace realtime {

/// Applies one message of the relay. Room traffic that was on its way when the client left the room is dropped.
struct Client::Dispatch {
    Client& client;

    void operator()(const wire::Welcome& welcome) const {
        if (client.state_ != State::Connecting) return;
        client.state_ = State::Connected;
        // A refusal removes the link and puts the state back to Disconnected, so service does not
        // report the same connect again as Unreachable.
        if (welcome.error != ErrorCode::Ok) client.dropLink();
        client.listener_.connectReturn(welcome.error);
    }

    void operator()(const wire::LobbyJoined& joined) const {
        client.statistics_ = joined.statistics;
        client.listener_.joinLobbyReturn();
    }

    void operator()(const wire::RoomEntered& answer) const {
        const bool entered = answer.error == ErrorCode::Ok && !answer.room.players.empty();
        if (entered) {
            client.room_ = answer.room;
            // The newcomer stands last: with players 1, 3 and 4 in the answer, the local number
            // becomes 4.
            client.localPlayer_.number = answer.room.players.back().number;
        }
        switch (answer.kind) {
            case wire::EntryKind::JoinRandom: client.listener_.joinRandomRoomReturn(answer.error); break;
            case wire::EntryKind::Create: client.listener_.createRoomReturn(answer.error); break;
            case wire::EntryKind::JoinOrCreate: client.listener_.joinOrCreateRoomReturn(answer.error); break;
        }
        // The listener may have left the room or disconnected in the call above, so the room is
        // checked again.
        if (entered && client.isInRoom()) client.listener_.joinRoomEventAction(answer.room.players.back());
    }

    void operator()(const wire::PlayerJoined& joined) const {
        if (!client.isInRoom()) return;
        client.room_.players.push_back(joined.player);
        client.listener_.joinRoomEventAction(joined.player);
    }

    void operator()(const wire::PlayerLeft& left) const {
        // Without a room there are no players, so nothing is erased and nobody is told. When the
        // first player goes, the next in the list counts as master.
        const auto gone = std::erase_if(client.room_.players, [&](const Player& p) { return p.number == left.number; });
        if (gone > 0) client.listener_.leaveRoomEventAction(left.number);
    }

    void operator()(const wire::RoomChanged& changed) const {
        if (client.isInRoom()) client.room_.options = changed.options;
    }

    void operator()(const wire::Event& event) const {
        if (client.isInRoom()) client.listener_.customEventAction(event.sender, event.code, event.payload);
    }

    /// What only a client may say: this is no relay.
    void operator()(const auto& /*request*/) const { client.disconnect(); }
};

Client::Client(Listener& listener, std::string appId, std::string appVersion)
    : listener_(listener), appId_(std::move(appId)), appVersion_(std::move(appVersion)) {}

Client::~Client() = default;

template <class Message>
bool Client::sendIf(bool allowed, Message message) {
    // A true condition must imply a link. The connected and in-room tests do, because dropLink
    // clears link, state and room together.
    if (allowed) link_->send(std::move(message));
    return allowed;
}

bool Client::connect(const Authentication& authentication, const std::string& address) {
    if (state_ == State::Connecting) return false;
    dropLink();
    // The old connection's end would be taken for the new one's.
    disconnectUnreported_ = false;
    link_ = std::make_unique<Link>(address);
    state_ = State::Connecting;
    // Sent before the socket is open; the link holds it until then.
    return sendIf(true, wire::Hello{appId_, appVersion_, authentication.userId, authentication.userName});
}

void Client::disconnect() {
    if (!link_) return;
    dropLink();
    disconnectUnreported_ = true;
}

void Client::service() {
    // The flag is cleared before the call, so that a disconnect made by the listener after
    // connecting again is kept for the next service.
    if (std::exchange(disconnectUnreported_, false)) listener_.disconnectReturn();
    // The link is looked at anew each turn, since a listener may drop or replace it while a
    // message is handled.
    while (link_) {
        const auto message = link_->take();
        if (!message) break;
        std::visit(Dispatch{*this}, *message);
    }
    if (!link_ || !link_->hasEnded()) return;
    // Read before dropLink, which resets the state.
    const bool wasConnected = isConnected();
    dropLink();
    if (wasConnected) {
        listener_.disconnectReturn();
    } else {
        listener_.connectReturn(ErrorCode::Unreachable);
    }
}

bool Client::opJoinLobby(const std::string& name) {
    return sendIf(isConnected(), wire::JoinLobby{name});
}

bool Client::opJoinRandomRoom() {
    return sendIf(isConnected() && !isInRoom(), wire::EnterRoom{wire::EntryKind::JoinRandom, {}, {}, localPlayer_});
}

bool Client::opCreateRoom(const std::string& name, const RoomOptions& options) {
    return sendIf(isConnected() && !isInRoom(), wire::EnterRoom{wire::EntryKind::Create, name, options, localPlayer_});
}

bool Client::opJoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return sendIf(isConnected() && !isInRoom(),
                  wire::EnterRoom{wire::EntryKind::JoinOrCreate, name, options, localPlayer_});
}

bool Client::opLeaveRoom() {
    const bool sent = sendIf(isInRoom(), wire::LeaveRoom{});
    forgetRoom();
    return sent;
}

bool Client::opRaiseEvent(int eventCode, const Properties& payload) {
    if (isInRoom() && observer_) observer_(payload);
    return sendIf(isInRoom(), wire::Event{.code = eventCode, .payload = payload});
}

bool Client::closeRoom() {
    // The message carries the whole set of options, so the local copy is changed first and then
    // sent.
    room_.options.open = false;
    room_.options.visible = false;
    return sendIf(isInRoom(), wire::RoomChanged{room_.options});
}

bool Client::setPropertiesListedInLobby(std::vector<std::string> names) {
    room_.options.propertiesListedInLobby = std::move(names);
    return sendIf(isInRoom(), wire::RoomChanged{room_.options});
}

void Client::waitUntilIdle() {
    if (link_) link_->waitUntilIdle();
}

void Client::forgetRoom() {
    room_ = {};
    localPlayer_.number = 0;
}

void Client::dropLink() {
    // Destroying the link can block for a moment while unsent messages leave, and discards those
    // that were not taken.
    link_.reset();
    state_ = State::Disconnected;
    forgetRoom();
}

}  // namespace realtime
