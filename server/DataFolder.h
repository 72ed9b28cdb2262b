#pragma once

#include <filesystem>

namespace server {

/// $XDG_DATA_HOME/quibblecrest, which holds a folder for each profile and one for the server.
std::filesystem::path defaultDataFolder();

/// The game and the server's own program agree on it, so that a player keeps the account whichever of the two runs the
/// server. The dot keeps it apart from every profile.
inline constexpr const char* kServerFolderName = "local.server";

}  // namespace server
