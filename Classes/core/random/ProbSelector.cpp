/*
 * Maps a 32-bit draw to a number in [0, 1) and picks the first weight whose running sum exceeds
 * it.
 */
#include "core/random/ProbSelector.h"

#include <bit>

#include "core/random/Random.h"

namespace {

constexpr std::uint32_t kScrambler = 16807;
constexpr std::uint32_t kFractionBits = (1U << 23) - 1;

/// In [0, 1): the draw fills the fraction bits of a float between 1 and 2.
float toUnit(std::uint32_t draw) {
    const std::uint32_t fraction = (draw * kScrambler) & kFractionBits;
    // Fractions 0 and 1 both give 0; without this test, 0 - 1 would wrap around and set all the
    // bits.
    if (fraction == 0) return 0;
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(1.0F) | (fraction - 1)) - 1;
}

}  // namespace

ProbSelector::ProbSelector() : generator_(Random::clockSeed()) {}

int ProbSelector::choose(std::uint32_t draw, std::initializer_list<double> weights) {
    const float x = toUnit(draw);
    float sum = 0;
    int index = 0;
    for (const double weight : weights) {
        if (index > 0 && weight == 0) break;
        sum += static_cast<float>(weight);
        // With weights 0.3 and 0.7, x = 0.5 passes the first sum and gives 1.
        if (x < sum) return index;
        ++index;
    }
    return -1;
}
