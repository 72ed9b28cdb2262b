#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace desktop {

/// What the game's flags say.
struct GameOptions {
    std::filesystem::path assetFolder;
    /// Holds a folder for each profile, and the local server's.
    std::filesystem::path dataFolder;
    std::string profile = "default";
    /// Empty asks for the local server.
    std::string serverUrl;
    /// "host:port"; empty means the default port on the game server's host.
    std::string relay;
    std::string language = "en";

    std::filesystem::path saveFolder() const { return dataFolder / profile; }
    std::filesystem::path serverFolder() const;
};

/// Adds --profile, --data, --server, --relay, --language and --assets.
void addGameFlags(CLI::App& app, GameOptions& options);

/// The two-letter code of the user's locale.
std::string systemLanguage();

/// Makes the save folder. Throws std::runtime_error, with one line fit for the player, when it cannot be written or
/// the assets are missing.
void prepareFolders(const GameOptions& options);

}  // namespace desktop
