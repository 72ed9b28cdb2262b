#pragma once

#include <cstdint>

namespace server {

/// Seconds since the epoch.
using Time = std::int64_t;

/// Something that starts anew every so many seconds. Days and weeks turn at midnight UTC.
struct Cycle {
    int seconds = 0;

    /// Which turn of the cycle a moment lies in.
    int turnAt(Time now) const { return static_cast<int>(now / seconds); }
    /// Always at least 1.
    int secondsLeftAt(Time now) const { return seconds - static_cast<int>(now % seconds); }
};

inline constexpr Cycle kDay{24 * 60 * 60};
inline constexpr Cycle kWeek{7 * kDay.seconds};

}  // namespace server
