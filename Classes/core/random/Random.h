#pragma once

#include <cstdint>

#include "engine/base/Singleton.h"

/// The generator behind the board, the fighters and the computer opponent's timers. It gives the sequence of POSIX
/// lrand48 but owns its state, so that nothing else in the process can disturb a replay.
class Random : public engine::Singleton<Random> {
public:
    static void seed(std::uint32_t value);
    static void seedFromClock() { seed(clockSeed()); }
    /// The wall time in seconds, plus the host's offset.
    static std::uint32_t clockSeed();

    /// Uniform in [0, 2^31).
    static int lrand48();
    /// One draw modulo `count`; 0 when `count` is not positive.
    static int below(int count);
    /// One draw scaled to [0, 1).
    static float unit();

private:
    std::uint64_t state_ = 0x1234ABCD330E;
};
