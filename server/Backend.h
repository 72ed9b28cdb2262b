#pragma once

#include "GameServer.h"
#include "relay/Relay.h"

namespace server {

/// Everything that a game talks to: the game server and, on the same address, the room relay.
class Backend {
public:
    /// A `relayPort` of 0 takes a free one. Throws StartError.
    Backend(const ServerOptions& options, int relayPort);
    ~Backend();

    GameServer& gameServer() { return gameServer_; }
    const GameServer& gameServer() const { return gameServer_; }
    const Relay& relay() const { return relay_; }

private:
    // The game server first: whoever wins its port also gets the relay's.
    GameServer gameServer_;
    Relay relay_;
};

}  // namespace server
