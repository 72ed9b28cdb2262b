#include "LocalServer.h"

#include <fmt/format.h>

#include <regex>

#include "engine/base/Log.h"

namespace desktop {

ServerAddresses addressesOf(const std::string& serverUrl, const std::string& relay) {
    if (!relay.empty()) return {serverUrl, relay};
    std::smatch host;
    std::regex_search(serverUrl, host, std::regex(R"(://(\[[^\]]*\]|[^:/]*))"));
    return {serverUrl, fmt::format("{}:{}", host.str(1), server::kDefaultRelayPort)};
}

LocalServer::LocalServer(server::ServerOptions options) : gameServer_(std::move(options)) {}

std::unique_ptr<LocalServer> LocalServer::startUnlessRunning(const GameOptions& options) {
    if (server::GameServer::answersAt(defaultUrl())) return nullptr;
    try {
        return std::make_unique<LocalServer>(server::ServerOptions{
            .dataFolder = options.serverFolder(), .assetsFolder = options.assetFolder, .log = engine::logLine});
    } catch (const server::PortTakenError&) {
        // Two windows that start together race for the port; the loser uses the winner's server.
        if (server::GameServer::answersAt(defaultUrl())) return nullptr;
        throw;
    }
}

std::string LocalServer::defaultUrl() {
    return fmt::format("http://{}:{}", server::kLoopback, server::kDefaultPort);
}

ServerAddresses LocalServer::addresses() const {
    return addressesOf(gameServer_.baseUrl(), {});
}

}  // namespace desktop
