/*
 * Claims a profile and the first free window number through file locks held for the life of the
 * object. With window0 and window1 taken, place_ stops at 2.
 */
#include "WindowClaim.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

#include "GameOptions.h"

namespace desktop {

WindowClaim::WindowClaim(const GameOptions& options) {
    if (!profileLock_.take(options.saveFolder() / "open.lock")) {
        throw std::runtime_error(fmt::format(
            "the profile \"{}\" is open in another window; for another player, give another name with --profile",
            options.profile));
    }
    while (!placeLock_.take(options.dataFolder / fmt::format("window{}.lock", place_))) ++place_;
}

bool WindowClaim::Lock::take(const std::filesystem::path& path) {
    // Append mode creates a missing file and leaves an existing one intact; "e" keeps child
    // processes from inheriting the descriptor, and the lock with it.
    file_.reset(std::fopen(path.c_str(), "ae"));
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
    return !file_ || flock(fileno(file_.get()), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace desktop
