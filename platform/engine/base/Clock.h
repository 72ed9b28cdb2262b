#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

#include "engine/base/Service.h"

namespace engine {

/// The one source of frame time and wall time. It follows the machine unless it is made virtual.
/// Any thread may read it.
class Clock : public Service<Clock> {
public:
    /// Microseconds since 1970.
    std::int64_t wallMicros() const;
    std::int64_t wallMillis() const { return wallMicros() / 1000; }
    std::time_t wallSeconds() const { return wallMicros() / 1'000'000; }
    /// Seconds since an arbitrary moment; never steps back when the machine's date is changed.
    double steadySeconds() const;

    /// Stops the clock at `wallSeconds`; from now on only advance moves it.
    void makeVirtual(std::time_t wallSeconds);
    void advance(double seconds);

private:
    std::atomic<bool> virtual_ = false;
    std::atomic<std::time_t> virtualStart_ = 0;
    std::atomic<std::int64_t> virtualNanos_ = 0;
};

}  // namespace engine
