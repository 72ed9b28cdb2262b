#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// One of our programs, from the folder of the running one, with its input and output in our hands. It ends with this
/// object.
class ChildProcess {
public:
    /// Throws std::runtime_error when the program does not start.
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void writeLine(const std::string& line) const;
    /// Nothing once the process has ended, or when it hangs.
    std::optional<std::string> readLine();
    /// Ends the process at once, as a crash would, and waits until it has gone. Any thread may call it.
    void kill() const;

private:
    pid_t process_ = 0;
    int socket_ = -1;
    std::string received_;
};
