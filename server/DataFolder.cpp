/*
 * Builds the data folder's path from XDG_DATA_HOME if that is absolute, else from HOME; with
 * neither set, the path is relative to the working directory.
 */
#include "DataFolder.h"

#include <cstdlib>

namespace server {
namespace {

std::filesystem::path folderInEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::filesystem::path defaultDataFolder() {
    const auto dataHome = folderInEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : folderInEnvironment("HOME") / ".local/share") / "quibblecrest";
}

}  // namespace server
