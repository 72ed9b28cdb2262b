#include "support/ChildProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>

namespace {

/// So that a process that hangs fails the test instead of stalling it.
constexpr timeval kAnswerTimeout{.tv_sec = 120};

/// With `socket` as its input and output; 0 when it did not start.
pid_t spawn(std::vector<std::string>& commandLine, int socket) {
    std::vector<char*> argv;
    argv.reserve(commandLine.size() + 1);
    for (std::string& argument : commandLine) argv.push_back(argument.data());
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

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::runtime_error("no socket pair");
    }
    socket_ = ends[0];
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kAnswerTimeout, sizeof kAnswerTimeout);
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    process_ = spawn(arguments, ends[1]);
    close(ends[1]);
    if (process_ == 0) {
        close(socket_);
        throw std::runtime_error(program + " did not start; is it built?");
    }
}

ChildProcess::~ChildProcess() {
    kill();
    waitpid(process_, nullptr, 0);
    close(socket_);
}

void ChildProcess::kill() const {
    ::kill(process_, SIGKILL);
    // It is left unreaped, so that its number cannot pass to another process while we hold it.
    siginfo_t ending{};
    waitid(P_PID, static_cast<id_t>(process_), &ending, WEXITED | WNOWAIT);
}

void ChildProcess::writeLine(const std::string& line) const {
    const std::string text = line + '\n';
    send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::readLine() {
    while (received_.find('\n') == std::string::npos) {
        std::array<char, 16384> chunk{};
        const ssize_t length = recv(socket_, chunk.data(), chunk.size(), 0);
        if (length <= 0) return std::nullopt;
        received_.append(chunk.data(), static_cast<std::size_t>(length));
    }
    std::string line = received_.substr(0, received_.find('\n'));
    received_.erase(0, line.size() + 1);
    return line;
}
