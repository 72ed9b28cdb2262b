#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr int kDefaultPort = 18730;
inline constexpr int kDefaultRelayPort = 18731;
/// What the relay and the desktop game call the application unless they are told otherwise. Not a secret.
inline constexpr const char* kDefaultAppId = "6c1f0b52-9d3e-4a77-b1c8-5e20d4a9f613";
inline constexpr const char* kDefaultAppVersion = "1.0";
inline constexpr const char* kLoopback = "127.0.0.1";

/// What a client that is not the newest version is told at login.
enum class UpdatePolicy { None, Optional, Forced };

/// The switches that an operator may flip while the server runs.
struct Settings {
    /// Allows the hidden request for free crosses.
    bool developer = false;
    /// When not empty, the version check answers with this text and nobody gets further.
    std::string maintenanceText;
    std::string newestVersion = "1.0.0";
    UpdatePolicy update = UpdatePolicy::None;
};

struct ServerOptions {
    /// Holds the database and is created when missing. Empty keeps everything in memory.
    std::filesystem::path dataFolder;
    /// The game's built assets: the catalogue, the server's tables and the notice posters.
    std::filesystem::path assetsFolder;
    std::string bindAddress = kLoopback;
    /// 0 asks the system for a free port.
    int port = kDefaultPort;
    /// The wall clock. It is called from the server's threads; unset means the system's clock.
    std::function<std::chrono::system_clock::time_point()> clock;
    /// Makes chests, drops and computer opponents repeatable. Tokens and order codes never depend on it.
    std::optional<std::uint64_t> seed;
    Settings settings;
    /// Takes one line for each refused request, never a secret. It is called from the server's threads.
    std::function<void(std::string_view)> log;
};

}  // namespace server
