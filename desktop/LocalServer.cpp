/*
 * Works out which game server and relay to use, and starts a server in this process when none
 * answers at the local address. Both functions build on localUrl and kDefaultRelayPort, so the
 * default addresses match the server that is started.
 */
#include "LocalServer.h"

#include <fmt/format.h>

#include <regex>

#include "engine/base/Log.h"

namespace desktop {
namespace {

std::string localUrl() {
    return fmt::format("http://{}:{}", server::kLoopback, server::kDefaultPort);
}

}  // namespace

ServerAddresses addressesOf(const GameOptions& options) {
    const std::string url = options.serverUrl.empty() ? localUrl() : options.serverUrl;
    // A relay given by flag is used as it stands, and the URL is not parsed.
    if (!options.relay.empty()) return {url, options.relay};
    std::smatch host;
    std::regex_search(url, host, std::regex(R"(://(\[[^\]]*\]|[^:/]*))"));
    return {url, fmt::format("{}:{}", host.str(1), server::kDefaultRelayPort)};
}

std::unique_ptr<server::Backend> startLocalServer(const GameOptions& options) {
    if (server::GameServer::answersAt(localUrl())) return nullptr;
    try {
        const server::ServerOptions local{
            .dataFolder = options.serverFolder(), .assetsFolder = options.assetFolder, .log = engine::logLine};
        return std::make_unique<server::Backend>(local, server::kDefaultRelayPort);
    } catch (const server::PortTakenError&) {
        // Two windows that start together race for the port; the loser uses the winner's server.
        if (server::GameServer::answersAt(localUrl())) return nullptr;
        // The port is taken by something that does not answer as a game server, so the caller gets
        // the error.
        throw;
    }
}

}  // namespace desktop
