/*
 * Drives a game in another process by text commands, each answered by one line of JSON. Every
 * action and query goes through send, which turns silence, unreadable text or a reported error
 * into an exception. Searching fetches the whole tree of screen nodes and picks from it here, with
 * the same matching that serves the game in this process. The other game's clock moves when a step
 * command tells it to, so waiting means stepping and looking again.
 */
#include "support/RemoteGame.h"

#include <fmt/format.h>

#include <stdexcept>

#include "activity/PlatformAccount.h"
#include "support/GameDriver.h"

using namespace engine;

namespace {

constexpr int kFramesBetweenLooks = 6;

std::vector<std::string> commandLine(const desktop::ServerAddresses& addresses, const std::filesystem::path& dataFolder,
                                     const std::vector<std::string>& flags) {
    std::vector<std::string> arguments{"--data",  dataFolder,     "--server", addresses.serverUrl,
                                       "--relay", addresses.relay};
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    return arguments;
}

}  // namespace

// The order of the members matters: temporaryData_ exists before data_ is worked out from it, and
// process_ comes last. On destruction the process therefore goes first, and the temporary folder
// is deleted after it.
RemoteGame::RemoteGame(const desktop::ServerAddresses& addresses, const std::vector<std::string>& flags,
                       const std::filesystem::path& dataFolder)
    : data_(dataFolder.empty() ? temporaryData_.emplace().path() : dataFolder),
      process_("quibblecrest-drive", commandLine(addresses, data_, flags)) {}

Json RemoteGame::send(const std::string& command) {
    process_.writeLine(command);
    // One line is read for each line written, so a command must fit on a single line to keep
    // questions and answers paired.
    const std::optional<std::string> line = process_.readLine();
    if (!line) throw std::runtime_error(fmt::format("the second game did not answer \"{}\"", command));
    const std::string& text = *line;
    const std::optional<Json> answer = Json::parse(text);
    if (!answer || answer->has("error")) throw std::runtime_error(fmt::format("\"{}\" gave {}", command, text));
    return *answer;
}

void RemoteGame::step(int frames) {
    send(fmt::format("step {}", frames));
}

void RemoteGame::tap(Vec2 point) {
    send(fmt::format("tap {} {}", point.x, point.y));
}

void RemoteGame::tap(const Find& query) {
    // With no time to wait, waitFor looks once and throws if nothing matches, without stepping the
    // game.
    tap(waitFor(query, 0).box.center());
}

void RemoteGame::drag(Vec2 from, Vec2 to) {
    send(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
}

std::vector<ScreenNode> RemoteGame::tree() {
    std::vector<ScreenNode> nodes;
    for (const Json& node : send("tree")["nodes"]) {
        const auto edge = [&](std::size_t index) { return node["box"].at(index).asDouble(); };
        const Rect box{edge(0), edge(1), edge(2), edge(3)};
        // There is no node pointer to ask about clipping or transparency here, so inSight rests on
        // the position alone.
        nodes.push_back({.type = node.getString("type"),
                         .tag = node.getInt("tag"),
                         .box = box,
                         .image = node.getString("image"),
                         .text = node.getString("text"),
                         .button = node["button"].toText() == "true",
                         .inSight = Rect({}, kScreenSize).contains(box.center())});
    }
    return nodes;
}

std::optional<ScreenNode> RemoteGame::find(const Find& query) {
    return bestMatch(tree(), query);
}

ScreenNode RemoteGame::waitFor(const Find& query, double seconds) {
    // Time is counted in frames. At 60 frames a second, one second allows 10 steps of 6 frames and
    // 11 looks, the last of them when nothing is left.
    for (double left = seconds * GameDriver::kFramesPerSecond;; left -= kFramesBetweenLooks) {
        if (const auto found = find(query)) return *found;
        if (left <= 0) throw std::runtime_error("the second game shows nothing with " + describe(query));
        step(kFramesBetweenLooks);
    }
}

// Uses the save folder that the game's own options give for dataFolder. That folder may not exist
// before the first start, so it is created first.
server::Identity RemoteGame::accountIn(const std::filesystem::path& dataFolder) {
    const std::filesystem::path profile = desktop::GameOptions{.dataFolder = dataFolder}.saveFolder();
    std::filesystem::create_directories(profile);
    return desktop::PlatformAccount::loadOrCreate(profile).identity();
}

// Without the wait, accountIn might find no account yet and make one itself while the process
// makes its own.
int RemoteGame::createPlayer(server::GameServer& server, const std::string& name) {
    // Once the process answers, it has made its account.
    step(0);
    return server.createPlayer(accountIn(data_), name);
}
