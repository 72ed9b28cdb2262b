#pragma once

#include <functional>
#include <optional>

#include "support/GameDriver.h"
#include "support/RemoteGame.h"

/// Two players in their lobbies on one server: "Ann" in this process and "Bob" in another, stepped in turns.
class PlayerPair {
public:
    static constexpr const char* kLocalName = "Ann";
    static constexpr const char* kRemoteName = "Bob";

    explicit PlayerPair(const DriverOptions& options = {});

    GameDriver& local() { return local_; }
    RemoteGame& remote() { return *remote_; }
    /// Ends the second process as a crash would; the first is stepped alone from then on.
    void killRemote();

    /// Called before each turn, with the seconds that it will take.
    void setTurnHook(std::function<void(double seconds)> hook) { turnHook_ = std::move(hook); }
    void stepSeconds(double seconds);
    /// Throws std::runtime_error, naming `what`, when `done` does not come true in time.
    void stepUntil(const char* what, const std::function<bool()>& done, double seconds = GameDriver::kPatienceSeconds);
    /// Until both are on that screen.
    void waitForScene(SceneId id);

    /// Whether that side is in a battle that takes moves.
    bool localIsPlaying() const;
    bool remoteIsPlaying();
    /// Each taps an item or makes a run, by real touches, if its battle takes moves.
    void playLocalMove();
    void playRemoteMove();

private:
    void bringRemoteToLobby();

    GameDriver local_;
    std::optional<RemoteGame> remote_;
    std::function<void(double)> turnHook_;
};
