#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameSession.h"
#include "core/scene/SceneId.h"
#include "engine/scene/Scene.h"
#include "support/LogRecorder.h"
#include "support/ScreenTree.h"
#include "support/TemporaryFolder.h"

struct DriverOptions {
    /// Off, the engine, the activity and the server run but the game is not launched, and an empty scene is showing.
    bool boot = true;
    std::uint32_t seed = 1;
    /// With no data folder the saves are temporary; with no server address a server is embedded on a free port.
    desktop::GameOptions game;
    server::Settings serverSettings;
};

/// Runs the whole game with no window, on a virtual clock that the embedded server shares. It draws only when asked.
/// There can be one at a time in a process; a second player is a RemoteGame.
///
///     GameDriver game;
///     game.waitFor({.image = "btn_login"});
///     game.tap({.image = "btn_login"});
///     game.waitForScene(SCENE_NICKNAME_SETTING);
///     EXPECT_THAT(game.log().missing, IsEmpty());
///
/// What cannot be done throws std::runtime_error with a picture of the screen in words, which fails the test.
/// With QUIBBLECREST_LOG set in the environment, the game's log also goes to standard error.
class GameDriver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kPatienceSeconds = 30;

    explicit GameDriver(DriverOptions options = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Time. Replies and texture loads in flight are waited for, so a seed replays exactly.

    void step(int frames = 1);
    void stepSeconds(double seconds);
    /// Whether `done` came true within `seconds` of game time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, double seconds = kPatienceSeconds);
    ScreenNode waitFor(const Find& query, double seconds = kPatienceSeconds);
    /// Until `id` is current and the switch to it has happened.
    void waitForScene(SceneId id, double seconds = kPatienceSeconds);
    /// To the background, the wall clock moves on, and back.
    void away(double seconds);
    /// Ends the game and starts it again on the same saves and the same server.
    void restart();

    // Input, through the real dispatcher. It takes no time: step afterwards to see what comes of it.

    void tap(engine::Vec2 point);
    /// The middle of the best match; whatever lies over that point gets the tap.
    void tap(const Find& query);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void type(std::string_view text);
    void enter();
    void back();
    /// A native callback, at once.
    void java(std::string_view name, const java::Arguments& arguments = {});

    // Looking.

    SceneId scene() const;
    /// Whether the game has asked to quit.
    bool hasEnded() const;
    std::vector<ScreenNode> tree() const { return listScreen(); }
    std::optional<ScreenNode> find(const Find& query) const { return bestMatch(tree(), query); }
    bool sees(const Find& query) const { return find(query).has_value(); }
    /// The texts in sight, in drawing order.
    std::vector<std::string> texts() const;
    /// The topmost visible node of a class, or null.
    template <class T>
    T* findNode() const {
        T* topmost = nullptr;
        for (const ScreenNode& entry : tree()) {
            if (auto* node = dynamic_cast<T*>(entry.node)) topmost = node;
        }
        return topmost;
    }

    /// Everything since the start, or since the last takeLog.
    DriverLog log() const { return recorder_.copy(); }
    DriverLog takeLog() { return recorder_.take(); }

    /// Writes a PNG of the frame and gives the number of draw calls.
    int shot(const std::filesystem::path& file);
    /// Writes `pictures` frames, `framesApart` steps apart, side by side at half size.
    void filmStrip(const std::filesystem::path& file, int pictures, int framesApart);
    /// For journeys: writes `name`.png if the environment names a folder in QUIBBLECREST_SHOTS, and else does nothing.
    void snapshot(const std::string& name);

    // Arranging.

    /// Replaces the running scene and steps once.
    void run(const engine::Ref<engine::Scene>& scene);
    /// The running scene, to which a test may add what it wants to try.
    engine::Scene& stage() const;
    /// Signs this profile's account up on the embedded server and has the game remember the login, so that it boots
    /// through to the lobby. Call it before the first step. Gives the user number.
    int createPlayer(const std::string& name);

    /// The embedded server.
    server::GameServer& server();
    const desktop::ServerAddresses& addresses() const { return addresses_; }
    desktop::DesktopActivity& activity() { return session_->activity(); }
    /// For holding a finger down across frames.
    desktop::GameSession& session() { return *session_; }
    std::filesystem::path saveFolder() const { return options_.game.saveFolder(); }

private:
    void startServer();
    void startGame();
    void advance(double seconds);
    [[noreturn]] void fail(const std::string& what) const;

    DriverOptions options_;
    std::optional<TemporaryFolder> temporaryData_;
    LogRecorder recorder_;
    /// The engine's wall clock, kept here too because the server outlives a restart.
    std::atomic<std::int64_t> wallMicros_ = 0;
    std::unique_ptr<server::Backend> server_;
    desktop::ServerAddresses addresses_;
    std::unique_ptr<desktop::GameSession> session_;
};
