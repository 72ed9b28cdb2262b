#pragma once

#include <algorithm>
#include <cstdint>

/// Limits for the numbers that replies and peers bring: far beyond any real value, and low enough that the sums and
/// products which the game forms of them cannot overflow.
namespace bounded {

constexpr int level(int given) {
    return std::clamp(given, 1, 10'000);
}

/// A part's power or health, or what a level adds to it.
constexpr int stat(int given) {
    return std::clamp(given, -2'000, 2'000);
}

/// A balance or a number of copies after a gain.
constexpr int sum(int held, int gain) {
    constexpr std::int64_t kLargest = 999'999'999;
    return static_cast<int>(std::clamp(std::int64_t{held} + gain, -kLargest, kLargest));
}

}  // namespace bounded
