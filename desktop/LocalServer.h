#pragma once

#include <memory>
#include <string>

#include "GameOptions.h"
#include "GameServer.h"

namespace desktop {

/// Where the game finds its game server and its room relay.
struct ServerAddresses {
    std::string serverUrl;
    /// "host:port".
    std::string relay;
};

/// The addresses of a server that runs elsewhere. An empty `relay` means the default port on the server's host.
ServerAddresses addressesOf(const std::string& serverUrl, const std::string& relay);

/// The server's side of the game, run inside this process.
class LocalServer {
public:
    /// Throws server::StartError.
    explicit LocalServer(server::ServerOptions options);

    /// Starts the server on its default port. Null when one already runs there, as for a second window.
    static std::unique_ptr<LocalServer> startUnlessRunning(const GameOptions& options);
    static std::string defaultUrl();

    server::GameServer& gameServer() { return gameServer_; }
    ServerAddresses addresses() const;

private:
    server::GameServer gameServer_;
};

}  // namespace desktop
