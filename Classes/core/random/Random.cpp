/*
 * Runs a 48-bit linear congruential generator on one shared state, so each draw moves the sequence
 * on for all later callers.
 */
#include "core/random/Random.h"

#include <algorithm>
#include <cmath>

#include "core/app/Host.h"
#include "engine/base/Clock.h"

namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kStateMask = (std::uint64_t{1} << 48) - 1;
constexpr std::uint64_t kLowBitsOfSeed = 0x330E;

}  // namespace

void Random::seed(std::uint32_t value) {
    // The value fills the upper 32 of the 48 bits: seed(1) gives the state 0x1330E.
    getInstance().state_ = std::uint64_t{value} << 16 | kLowBitsOfSeed;
}

std::uint32_t Random::clockSeed() {
    return static_cast<std::uint32_t>(engine::Clock::get().wallSeconds()) + Host::getInstance().settings().seedOffset;
}

int Random::lrand48() {
    std::uint64_t& state = getInstance().state_;
    state = (state * kMultiplier + kIncrement) & kStateMask;
    return static_cast<int>(state >> 17);
}

int Random::below(int count) {
    // A count that is not positive takes no draw, so the sequence stays where it was.
    return count > 0 ? lrand48() % count : 0;
}

float Random::unit() {
    // The highest draws would round up to 1.
    return std::min(std::ldexp(static_cast<float>(lrand48()), -31), std::nextafter(1.0F, 0.0F));
}
