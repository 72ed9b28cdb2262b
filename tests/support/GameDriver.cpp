/*
 * Runs a game session without a window, one frame at a time. The constructor settles the folders,
 * the wall time, the server and the addresses before it starts a session, since the later steps
 * use what the earlier ones set. Input goes straight to the session and takes no game time; step
 * then lets pending work finish, moves the clock and runs a frame, and the waiting methods are
 * built on it. wallMicros_ ties the parts together: advance writes it, the embedded server reads
 * it as its clock, and a restarted session begins from it.
 */
#include "support/GameDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "core/java/NativeCallbacks.h"
#include "core/scene/SceneManager.h"
#include "engine/base/Clock.h"
#include "engine/input/Keyboard.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "online/LoadBalancingListener.h"

using namespace engine;

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
/// Monday, 5 January 2026, noon UTC.
constexpr std::int64_t kFirstStart = 1'767'614'400 * kMicrosPerSecond;
/// Keeps the time of a data folder from running backwards between two runs of the driver.
constexpr const char* kClockFile = "driver.clock";
/// Far more seconds than a run lasts, so that two seeds never meet on one clock-seeded sequence.
constexpr std::uint32_t kSeedSpacing = 1'000'003;
constexpr int kDragMoves = 10;
constexpr int kStripColumns = 5;
constexpr std::size_t kLinesInFailure = 12;

// Rounds to the nearest frame: 0.3 seconds are 18 frames, and less than half a frame is none.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * GameDriver::kFramesPerSecond));
}

// Each pixel of the strip is the mean of a block of 2 by 2 pixels in the frame. The four channel
// values are added as int, so four times 255 gives 1020 and then 255 again, with no overflow. An
// odd last row or column is left out.
void pasteAtHalfSize(const Image& frame, Image& strip, int left, int top) {
    for (int row = 0; row < frame.size.height / 2; ++row) {
        for (int x = 0; x < frame.size.width / 2; ++x) {
            const auto mean = [&](std::uint8_t Color::*channel) {
                const auto at = [&](int dx, int dy) { return frame.at(2 * x + dx, 2 * row + dy).*channel; };
                return static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4);
            };
            strip.at(left + x, top + row) = {mean(&Color::r), mean(&Color::g), mean(&Color::b)};
        }
    }
}

}  // namespace

GameDriver::GameDriver(DriverOptions options) : options_(std::move(options)) {
    // Writing to a socket whose other end has closed would otherwise end the whole test process;
    // with the signal ignored, the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    desktop::GameOptions& game = options_.game;
    if (game.assetFolder.empty()) game.assetFolder = QUIBBLECREST_ASSETS_DIR;
    // From here on, a set temporaryData_ is the sign that the saves are not to be kept;
    // startServer and the destructor both go by it.
    if (game.dataFolder.empty()) game.dataFolder = temporaryData_.emplace().path();
    desktop::prepareFolders(game);

    // A missing clock file counts as 0, so a new data folder starts at kFirstStart, while a used
    // one goes on from the time at which its last run stopped.
    const std::int64_t lastStop =
        std::strtoll(readFile(game.dataFolder / kClockFile).value_or("").c_str(), nullptr, 10);
    wallMicros_ = std::max(kFirstStart, lastStop);
    // An embedded server writes its own address into the options, so it has to be running before
    // the addresses are derived from them.
    if (game.serverUrl.empty()) startServer();
    addresses_ = desktop::addressesOf(game);
    startGame();
}

// Only a data folder that lasts needs its time kept. After this body the members go in reverse
// order of declaration: first the session, then the server, then the recorder and the temporary
// folder.
GameDriver::~GameDriver() {
    if (!temporaryData_) writeFile(options_.game.dataFolder / kClockFile, std::to_string(wallMicros_));
}

void GameDriver::startServer() {
    using std::chrono::system_clock;
    const server::ServerOptions embedded{
        .dataFolder = temporaryData_ ? std::filesystem::path() : options_.game.serverFolder(),
        .assetsFolder = options_.game.assetFolder,
        .port = 0,
        .clock = [this] { return system_clock::time_point(std::chrono::microseconds(wallMicros_)); },
        .seed = options_.seed,
        .settings = options_.serverSettings,
        .log = logLine};
    server_ = std::make_unique<server::Backend>(embedded, 0);
    options_.game.serverUrl = server().baseUrl();
    // A relay that the caller has named is kept; only an empty one is replaced by the embedded
    // relay.
    if (options_.game.relay.empty()) options_.game.relay = server_->relay().address();
}

void GameDriver::startGame() {
    // A session starts on a whole second, so the time is rounded up: 1,500,000 microseconds give
    // 2, and exactly 2,000,000 also give 2. Rounding down would turn the server's clock back at a
    // restart.
    const std::time_t nextSecond = (wallMicros_ + kMicrosPerSecond - 1) / kMicrosPerSecond;
    session_ = std::make_unique<desktop::GameSession>(options_.game, addresses_,
                                                      desktop::Replay{nextSecond, options_.seed * kSeedSpacing});
    // Moves no time, but copies the new engine's wall time into wallMicros_, so that the server
    // agrees with the game before the launch.
    advance(0);
    // Has to come before the launch, or the first calls and requests of the game would be missing
    // from the log. Each new session has its own activity, so this is repeated at a restart.
    recorder_.watch(activity());
    if (options_.boot) {
        session_->launch();
    } else {
        run(Scene::create());
    }
}

void GameDriver::restart() {
    // The old session must be gone before startGame builds the next; the assignment there would
    // otherwise construct the new one while the old one was still alive.
    session_.reset();
    startGame();
}

void GameDriver::advance(double seconds) {
    Clock::get().advance(seconds);
    wallMicros_ = Clock::get().wallMicros();
}

// Finishing the requests, texture loads and room traffic before the clock moves makes their
// results arrive in the same frame on a slow machine as on a fast one. Stops early once the game
// has ended.
void GameDriver::step(int frames) {
    for (int frame = 0; frame < frames && !hasEnded(); ++frame) {
        HttpClient::get().waitUntilIdle();
        TextureCache::get().waitForLoads();
        LoadBalancingListener::getInstance().getClient().waitUntilIdle();
        advance(1.0 / kFramesPerSecond);
        session_->step();
    }
}

void GameDriver::stepSeconds(double seconds) {
    step(framesIn(seconds));
}

// The condition is tested before the first step and again after each one, so one second allows 60
// steps and 61 tests, and a condition that already holds takes no time.
bool GameDriver::stepUntil(const std::function<bool()>& done, double seconds) {
    for (int left = framesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

ScreenNode GameDriver::waitFor(const Find& query, double seconds) {
    std::optional<ScreenNode> found;
    // The test stores the match it finds, so the node returned is the one that ended the wait. As
    // fail does not return, found holds a value below.
    if (!stepUntil([&] { return (found = find(query)).has_value(); }, seconds)) {
        fail(fmt::format("nothing with {} appeared", describe(query)));
    }
    return *found;
}

void GameDriver::waitForScene(SceneId id, double seconds) {
    const auto arrived = [&] {
        const Scene* running = Director::get().runningScene();
        // A stage battle's id is recorded before the closing transition that leads to it.
        return scene() == id && running != nullptr && running == Director::get().topScene() &&
               (id != SCENE_GAME || running->tag() == SCENE_GAME);
    };
    if (!stepUntil(arrived, seconds)) fail(fmt::format("scene {} did not open", static_cast<int>(id)));
}

// The absence is one jump of the clock and a single frame of the session, however long it lasts.
// It calls the session directly because step would add a frame's time of its own.
void GameDriver::away(double seconds) {
    HttpClient::get().waitUntilIdle();
    session_->setInBackground(true);
    advance(seconds);
    session_->step();
    session_->setInBackground(false);
}

void GameDriver::tap(Vec2 point) {
    session_->touchBegan(point);
    session_->touchEnded(point);
}

// Looks once and does not wait, so use waitFor first for something that is still to appear.
void GameDriver::tap(const Find& query) {
    const std::optional<ScreenNode> found = find(query);
    if (!found) fail(fmt::format("there is nothing with {} to tap", describe(query)));
    tap(found->box.center());
}

void GameDriver::drag(Vec2 from, Vec2 to) {
    session_->touchBegan(from);
    for (int move = 1; move <= kDragMoves; ++move) {
        // Ten equal moves, the last of them exactly on the target: a drag from x 0 to x 100
        // reports 10, 20 and so on up to 100.
        session_->touchMoved(from + (to - from) * static_cast<float>(move) / kDragMoves);
    }
    session_->touchEnded(to);
}

void GameDriver::type(std::string_view text) {
    Keyboard::get().typeText(text);
}

void GameDriver::enter() {
    Keyboard::get().pressReturn();
}

void GameDriver::back() {
    session_->pressBack();
}

void GameDriver::java(std::string_view name, const java::Arguments& arguments) {
    switch (NativeCallbacks::getInstance().invoke(name, arguments)) {
        case NativeCallbacks::Outcome::Done: break;
        case NativeCallbacks::Outcome::UnknownName:
            throw std::runtime_error(fmt::format("{} is not a native callback", name));
        case NativeCallbacks::Outcome::WrongArguments:
            throw std::runtime_error(fmt::format("{} takes other arguments", name));
    }
}

SceneId GameDriver::scene() const {
    const SceneId current = SceneManager::getInstance().getCurrentScene();
    // Before any scene is recorded, a booted game counts as being in the intro; one that was not
    // booted reports SCENE_NONE.
    return current == SCENE_NONE && options_.boot ? SCENE_INTRO : current;
}

bool GameDriver::hasEnded() const {
    return Director::get().hasEnded();
}

std::vector<std::string> GameDriver::texts() const {
    std::vector<std::string> texts;
    for (const ScreenNode& node : tree()) {
        // A button repeats the text of its label.
        if (node.inSight && !node.text.empty() && !node.button) texts.push_back(node.text);
    }
    return texts;
}

int GameDriver::shot(const std::filesystem::path& file) {
    if (!Renderer::get().saveScreenshot(file)) throw std::runtime_error("cannot write " + file.string());
    return Renderer::get().drawCalls();
}

void GameDriver::filmStrip(const std::filesystem::path& file, int pictures, int framesApart) {
    const PixelSize cell{static_cast<int>(kScreenSize.width) / 2, static_cast<int>(kScreenSize.height) / 2};
    // At least one column, so that no pictures at all can't cause a division by zero below. Seven
    // pictures give 5 columns and (7 + 4) / 5 = 2 rows, and the last, number 6, goes to column 1
    // of row 1.
    const int columns = std::clamp(pictures, 1, kStripColumns);
    Image strip({cell.width * columns, cell.height * ((pictures + columns - 1) / columns)}, kBlack);
    for (int picture = 0; picture < pictures; ++picture) {
        // The first picture shows the game as it stands, so only the later ones are preceded by
        // steps.
        if (picture > 0) step(framesApart);
        Renderer::get().drawFrame();
        pasteAtHalfSize(Renderer::get().capture(), strip, picture % columns * cell.width,
                        picture / columns * cell.height);
    }
    if (!strip.savePng(file)) throw std::runtime_error("cannot write " + file.string());
}

void GameDriver::snapshot(const std::string& name) {
    const char* folder = std::getenv("QUIBBLECREST_SHOTS");
    if (folder == nullptr) return;
    std::filesystem::create_directories(folder);
    shot(std::filesystem::path(folder) / (name + ".png"));
}

void GameDriver::run(const Ref<Scene>& scene) {
    Director::get().replaceScene(scene);
    step();
}

Scene& GameDriver::stage() const {
    Scene* running = Director::get().runningScene();
    if (running == nullptr) throw std::runtime_error("no scene is running");
    return *running;
}

int GameDriver::createPlayer(const std::string& name) {
    const server::Identity identity = activity().account().identity();
    KeyValueStore::get().setString("user_type", identity.userType);
    return server().createPlayer(identity, name);
}

server::GameServer& GameDriver::server() {
    if (!server_) throw std::runtime_error("this game uses a server outside the process");
    return server_->gameServer();
}

void GameDriver::fail(const std::string& what) const {
    // Works on a copy, so the recorded log stays whole for whoever catches the exception. The copy
    // also has to outlive the iterators into its lines that the message is formatted from.
    const DriverLog seen = log();
    const auto lastLines = seen.lines.end() - static_cast<std::ptrdiff_t>(std::min(seen.lines.size(), kLinesInFailure));
    throw std::runtime_error(fmt::format(
        "{}\nscene: {}\ntexts: {}\nmissing: {}\nlast log lines:\n  {}", what, static_cast<int>(scene()),
        fmt::join(texts(), " | "), fmt::join(seen.missing, ", "), fmt::join(lastLines, seen.lines.end(), "\n  ")));
}
