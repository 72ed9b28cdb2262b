#pragma once

#include <span>

class Visitor;

/// A stretch of a journey that begins where the one before it ended.
struct Leg {
    const char* name;
    void (*walk)(Visitor&);
};

/// From an empty save folder to the arcade screen after its third stage.
std::span<const Leg> firstBattles();
/// From there, or from the first sight of the lobby, to the first upgrade.
std::span<const Leg> firstLobby();
