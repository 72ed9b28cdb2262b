#pragma once

#include <functional>
#include <optional>

#include "GameServer.h"
#include "support/GameDriver.h"
#include "support/RemoteGame.h"
#include "support/SignedIn.h"

/// Two players in their lobbies on one server: "Ann" in this process and "Bob" in another, stepped in turns.
class PlayerPair {
public:
    static constexpr const char* kLocalName = "Ann";
    static constexpr const char* kRemoteName = "Bob";

    /// `edit` arranges what the first player has.
    explicit PlayerPair(const DriverOptions& options = {}, const PlayerEdit& edit = {});

    GameDriver& local() { return local_; }
    RemoteGame& remote() { return *remote_; }
    bool hasRemote() const { return remote_.has_value(); }
    /// Ends the second process as a crash would; the first is stepped alone from then on.
    void killRemote();
    /// Starts it again on its saves and takes it to its lobby, while the first stands still.
    void restartRemote();
    /// Behind the backs of both games. The second player's login ends with it, so restart that game afterwards.
    void makeFriends();

    /// Called before each turn, with the seconds that it will take.
    void setTurnHook(std::function<void(double seconds)> hook) { turnHook_ = std::move(hook); }
    void step(int frames);
    void stepSeconds(double seconds);
    /// Throws std::runtime_error, naming `what`, when `done` does not come true in time.
    void stepUntil(const char* what, const std::function<bool()>& done, double seconds = GameDriver::kPatienceSeconds);
    /// Until both are on that screen.
    void waitForScene(SceneId id);
    /// In either game, once the button has come to rest.
    template <class Game>
    void press(Game& game, const Find& button) {
        stepUntil(describe(button).c_str(), [&] { return game.find(button).has_value(); });
        stepSeconds(0.9);
        game.tap(button);
        stepSeconds(0.2);
    }

    /// Whether that side is in a battle that takes moves.
    bool localIsPlaying() const;
    bool remoteIsPlaying();
    /// Each taps an item or makes a run, by real touches, if its battle takes moves.
    void playLocalMove();
    void playRemoteMove();

private:
    void startRemote();
    void bringRemoteToLobby();

    GameDriver local_;
    std::uint32_t remoteSeed_;
    TemporaryFolder remoteSaves_;
    server::Identity remoteAccount_;
    std::optional<RemoteGame> remote_;
    std::function<void(double)> turnHook_;
};
