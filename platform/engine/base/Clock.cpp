/*
 * Tells the time from the machine or, once virtual, from a start second plus counted nanoseconds.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

std::int64_t Clock::wallMicros() const {
    if (virtual_) return virtualStart_ * 1'000'000 + virtualNanos_ / 1000;
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::steadySeconds() const {
    if (virtual_) return static_cast<double>(virtualNanos_) / 1e9;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Clock::makeVirtual(std::time_t wallSeconds) {
    virtualStart_ = wallSeconds;
    virtualNanos_ = 0;
    // Set last, so that a thread that sees the flag also sees the new start.
    virtual_ = true;
}

void Clock::advance(double seconds) {
    // Each step is rounded to whole nanoseconds: 1/60 s adds 16,666,667.
    virtualNanos_ += std::llround(seconds * 1e9);
}

}  // namespace engine
