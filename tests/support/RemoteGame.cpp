#include "support/RemoteGame.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "activity/PlatformAccount.h"
#include "support/GameDriver.h"

using namespace engine;

namespace {

/// So that a process that hangs fails the test instead of stalling it.
constexpr timeval kAnswerTimeout{.tv_sec = 120};
constexpr int kFramesBetweenLooks = 6;

/// Starts the driver that was built beside this program, with `socket` as its input and output.
pid_t spawnDriver(std::vector<std::string> arguments, int socket) {
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename("quibblecrest-drive"));
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, socket, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, socket, STDOUT_FILENO);
    // An inherited connection of the embedded server would stay open after this process has closed it.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawn(&process, argv.front(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? process : 0;
}

}  // namespace

RemoteGame::RemoteGame(const desktop::ServerAddresses& addresses, const std::vector<std::string>& flags) {
    std::vector<std::string> arguments{"--data",  data_.path(),   "--server", addresses.serverUrl,
                                       "--relay", addresses.relay};
    arguments.insert(arguments.end(), flags.begin(), flags.end());

    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no socket pair");
    socket_ = ends[0];
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kAnswerTimeout, sizeof kAnswerTimeout);
    process_ = spawnDriver(std::move(arguments), ends[1]);
    close(ends[1]);
    if (process_ == 0) {
        close(socket_);
        throw std::runtime_error("quibblecrest-drive did not start; is it built?");
    }
}

RemoteGame::~RemoteGame() {
    kill();
    close(socket_);
}

void RemoteGame::kill() {
    if (process_ == 0) return;
    ::kill(process_, SIGKILL);
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

Json RemoteGame::send(const std::string& command) {
    const std::string line = command + '\n';
    ::send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
    while (received_.find('\n') == std::string::npos) {
        std::array<char, 16384> chunk{};
        const ssize_t length = recv(socket_, chunk.data(), chunk.size(), 0);
        if (length <= 0) throw std::runtime_error(fmt::format("the second game did not answer \"{}\"", command));
        received_.append(chunk.data(), static_cast<std::size_t>(length));
    }
    const std::string text = std::exchange(received_, {});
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
    for (double left = seconds * GameDriver::kFramesPerSecond;; left -= kFramesBetweenLooks) {
        if (const auto found = find(query)) return *found;
        if (left <= 0) throw std::runtime_error("the second game shows nothing with " + describe(query));
        step(kFramesBetweenLooks);
    }
}

int RemoteGame::createPlayer(server::GameServer& server, const std::string& name) {
    // Once the process answers, it has made its account.
    step(0);
    const auto account = desktop::PlatformAccount::loadOrCreate(data_.path() / desktop::GameOptions().profile);
    return server.createPlayer(account.identity(), name);
}
