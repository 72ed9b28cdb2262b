/*
 * Runs the game server and the room relay in one process until SIGINT or SIGTERM arrives. The
 * defaults go into the options first, the command line then overwrites them, and the Backend
 * starts with the result. After that the main thread prints the addresses and waits for a signal.
 * Leaving the try block destroys the Backend before main() returns.
 */
#include "Backend.h"
#include "DataFolder.h"
#include "base/Hosts.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Options are bound by reference, so both options and relayPort must outlive the parsing. What
// they hold on entry is the default that --help shows wherever capture_default_str() is used, so
// the caller sets its defaults before this call.
void addFlags(CLI::App& app, server::ServerOptions& options, int& relayPort) {
    constexpr int kHighestPort = 65535;
    const std::map<std::string, server::UpdatePolicy> policies{{"optional", server::UpdatePolicy::Optional},
                                                               {"forced", server::UpdatePolicy::Forced}};
    server::Settings& settings = options.settings;
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("quibblecrest-server: {} (see --help)\n", error.what());
    });
    app.add_option("--data", options.dataFolder, "The folder of the database")->capture_default_str();
    app.add_option("--assets", options.assetsFolder, "The folder of the built assets");
    app.add_option("--bind", options.bindAddress, "The address to listen on; 0.0.0.0 lets other machines in")
        ->capture_default_str();
    app.add_option("--port", options.port, "The HTTP port; 0 takes a free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    app.add_option("--relay-port", relayPort, "The port of the room relay; 0 takes a free one")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    app.add_option("--seed", options.seed, "Makes chests, drops and computer opponents repeatable");
    app.add_flag("--developer", settings.developer, "Allows the hidden request for free crosses");
    app.add_option("--maintenance", settings.maintenanceText, "Turns players away with this text");
    app.add_option("--newest-version", settings.newestVersion, "The game version to expect")->capture_default_str();
    // The callback owns a copy of the map because it runs during parsing, when this function has
    // returned. IsMember tests the word against the map's keys before that, so at() finds its
    // entry: "forced" gives UpdatePolicy::Forced, while an unlisted word is a parse error.
    app.add_option_function<std::string>(
           "--update", [&settings, policies](const std::string& name) { settings.update = policies.at(name); },
           "What a game of another version is told")
        ->check(CLI::IsMember(policies));
}

/// Says where the server listens, and gives the commands that reach it.
void announce(const std::string& bindAddress, int port, int relayPort) {
    const std::vector<std::string> hosts = server::reachableHosts(bindAddress);
    fmt::print("Game server: http://{}\nRelay: {}\n", server::hostAndPort(hosts.front(), port),
               server::hostAndPort(hosts.front(), relayPort));
    fmt::print("{}\n", server::isWildcard(bindAddress)
                           ? "It is open to the network. To play, here or on another machine:"
                           : "To play:");
    for (const std::string& host : hosts) {
        // The printed command names the relay only when its port differs from the default one, as
        // it may after --relay-port 0.
        const bool usualRelay = relayPort == server::kDefaultRelayPort;
        fmt::print("  scripts/play --server http://{}{}\n", server::hostAndPort(host, port),
                   usualRelay ? "" : " --relay " + server::hostAndPort(host, relayPort));
    }
    // Into a pipe or a file stdout is buffered in blocks, and the process now waits for a long
    // time; without the flush a reader would see nothing until it ends.
    std::fflush(stdout);
}

/// Call it before any thread starts, so that the signals are left to sigwait().
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that starts them. A stop signal delivered to a thread
    // that does not block it would end the process at once, without destructors.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    options.dataFolder = server::defaultDataFolder() / server::kServerFolderName;
    options.assetsFolder = QUIBBLECREST_ASSETS_DIR;
    options.log = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };

    int relayPort = server::kDefaultRelayPort;

    CLI::App app("The game server and room relay of Quibblecrest", "quibblecrest-server");
    addFlags(app, options, relayPort);
    // Returns from main() on a bad flag and also on --help, before anything has started.
    CLI11_PARSE(app, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    try {
        const server::Backend backend(options, relayPort);
        // The ports come from the running backend, since 0 in the options only asks for a free
        // one.
        announce(options.bindAddress, backend.gameServer().port(), backend.relay().port());
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const server::StartError& error) {
        fmt::print(stderr, "quibblecrest-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
