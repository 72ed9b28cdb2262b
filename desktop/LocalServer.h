#pragma once

#include <memory>
#include <string>

#include "Backend.h"
#include "GameOptions.h"

namespace desktop {

/// Where the game finds its game server and its room relay.
struct ServerAddresses {
    std::string serverUrl;
    /// "host:port".
    std::string relay;
};

/// What the flags say. The server defaults to the local one, and the relay to its usual port on the server's host.
ServerAddresses addressesOf(const GameOptions& options);

/// Starts the local server inside this process. Null when it already runs elsewhere, as for a second window.
/// Throws server::StartError.
std::unique_ptr<server::Backend> startLocalServer(const GameOptions& options);

}  // namespace desktop
