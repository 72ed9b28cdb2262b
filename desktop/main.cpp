#include <alsa/asoundlib.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <exception>
#include <fstream>

#include "DataFolder.h"
#include "GameOptions.h"
#include "GameSession.h"
#include "LocalServer.h"
#include "WindowClaim.h"
#include "WindowLoop.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

using namespace desktop;

namespace {

/// Sends the game's log to a file in the save folder, which keeps the terminal for what the player must see.
void logTo(const std::filesystem::path& file) {
    const auto stream = std::make_shared<std::ofstream>(file);
    engine::setLogSink({.line = [stream](std::string_view line) { *stream << line << '\n' << std::flush; }});
}

/// ALSA complains at length on a machine with no sound card; the game's log says so in one line.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char* /*format*/,
                     ...) {}

void play(const GameOptions& options) {
    prepareFolders(options);
    const WindowClaim claim(options);
    logTo(options.saveFolder() / "game.log");
    snd_lib_error_set_handler(ignoreAlsaError);

    const auto local = options.serverUrl.empty() ? startLocalServer(options) : nullptr;
    GameSession session(options, addressesOf(options));

    const bool named = options.profile != GameOptions().profile;
    engine::Window& window = engine::Renderer::get().openWindow(
        {.title = named ? "Quibblecrest: " + options.profile : "Quibblecrest", .place = claim.place()});
    const engine::PixelSize frame = window.viewport().size;
    session.launch({frame.width, frame.height});
    WindowLoop(session, window).run();
}

}  // namespace

int main(int argc, char** argv) {
    // A peer that hangs up is an error of that connection, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        GameOptions options{.assetFolder = QUIBBLECREST_ASSETS_DIR,
                            .dataFolder = server::defaultDataFolder(),
                            .language = systemLanguage()};
        CLI::App app("Two zombies fight by popping blocks.", "quibblecrest");
        addGameFlags(app, options);
        CLI11_PARSE(app, argc, argv);
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quibblecrest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
