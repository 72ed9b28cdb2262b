#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ServerOptions.h"

namespace server {

struct RelayOptions {
    std::string bindAddress = kLoopback;
    /// 0 takes any free port.
    int port = kDefaultRelayPort;
    /// Clients must name the same application and version.
    std::string appId = kDefaultAppId;
    std::string appVersion = kDefaultAppVersion;
    /// Clients speak every second; one that says nothing for this long is dropped.
    std::chrono::milliseconds silenceLimit{10'000};
    /// Optional; called on the relay's thread.
    std::function<void(std::string_view line)> log;
};

/// Carries lobbies, rooms and events between room clients. It listens from construction to destruction, on a thread
/// of its own. Every operation may be called from any thread.
class Relay {
public:
    /// Throws StartError.
    explicit Relay(RelayOptions options);
    ~Relay();

    int port() const;
    /// "host:port".
    std::string address() const;
    /// Whether the players of these names are in one room.
    bool shareRoom(const std::string& playerName, const std::string& otherName) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
