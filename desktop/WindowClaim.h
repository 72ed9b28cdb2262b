#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace desktop {

struct GameOptions;

/// What a running game keeps from the others: its profile, and a place on the display. Both are locks on files, so
/// they come free however the game ends.
class WindowClaim {
public:
    /// Throws std::runtime_error, with one line fit for the player, when another window has the profile: the two would
    /// overwrite each other's saves and end each other's logins.
    explicit WindowClaim(const GameOptions& options);

    /// The lowest number that no other open window has.
    int place() const { return place_; }

private:
    class Lock {
    public:
        /// False only when someone else holds it; a file system without locks must not keep the game from starting.
        bool take(const std::filesystem::path& path);

    private:
        std::unique_ptr<std::FILE, decltype(&std::fclose)> file_{nullptr, std::fclose};
    };

    Lock profileLock_;
    Lock placeLock_;
    int place_ = 0;
};

}  // namespace desktop
