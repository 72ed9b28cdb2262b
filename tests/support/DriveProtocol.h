#pragma once

#include <string>

class GameDriver;

/// The text form of GameDriver that quibblecrest-drive speaks: a command a line, answered by one line of JSON.
class DriveProtocol {
public:
    explicit DriveProtocol(GameDriver& driver) : driver_(driver) {}

    /// The answer has "ok", and an "error" when that is false. A refused command changes nothing.
    std::string execute(const std::string& line);
    bool hasQuit() const { return quit_; }

private:
    GameDriver& driver_;
    bool quit_ = false;
};
