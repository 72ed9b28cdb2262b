/*
 * Checks the two sources of chance. Random must match the system's lrand48 number for number and
 * repeat itself under the driver's seed, and ProbSelector must turn a raw draw into an index by
 * weight, with -1 for what the weights leave over.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/random/ProbSelector.h"
#include "core/random/Random.h"
#include "support/GameDriver.h"

TEST(Random, GivesTheSequenceOfTheSystemsLrand48) {
    const GameDriver game({.boot = false});
    // The seeds include both ends of the 32-bit range. The last has its top bit set and would
    // expose a sign error in the seeding.
    for (const std::uint32_t seed : {0U, 1U, 1'767'614'400U, 0xFFFFFFFFU}) {
        Random::seed(seed);
        srand48(seed);
        for (int draw = 0; draw < 100; ++draw) ASSERT_EQ(Random::lrand48(), lrand48()) << seed;
    }
}

TEST(Random, ReplaysUnderTheDriversSeed) {
    const auto drawsOf = [](std::uint32_t seed) {
        const GameDriver game({.boot = false, .seed = seed});
        // Even seeding from the clock has to repeat, because the driver created just before was
        // given the seed.
        Random::seedFromClock();
        std::vector<int> draws;
        for (int i = 0; i < 20; ++i) draws.push_back(Random::below(1000));
        std::vector<int> choices;
        for (int i = 0; i < 20; ++i) choices.push_back(ProbSelector::sel(0.5, 0.5, 0.0));
        return std::pair(draws, choices);
    };
    const auto first = drawsOf(7);
    const auto other = drawsOf(8);
    EXPECT_EQ(drawsOf(7), first);
    EXPECT_NE(other.first, first.first);
    EXPECT_NE(other.second, first.second);
}

TEST(ProbSelector, ChoosesByWeightAndLeavesTheRestToMinusOne) {
    constexpr int kDraws = 20'000;
    Well512 generator(1);
    std::map<int, double> share;
    for (int i = 0; i < kDraws; ++i)
        share[ProbSelector::choose(generator.GetValue(), {0.2, 0.5, 0, 0.3})] += 1.0 / kDraws;

    EXPECT_EQ(share.size(), 3U) << "a zero ends the list";
    // With 20,000 draws a share strays by about 0.0035 at most as a standard deviation, so 0.02
    // leaves ample room.
    EXPECT_NEAR(share[0], 0.2, 0.02);
    EXPECT_NEAR(share[1], 0.5, 0.02);
    EXPECT_NEAR(share[-1], 0.3, 0.02);
}

TEST(ProbSelector, ADrawWithoutFractionBitsCountsAsZero) {
    // Only the low 23 bits form the fraction. 1 << 23 has none of them set, so it counts as 0 and
    // picks the first weight.
    EXPECT_EQ(ProbSelector::choose(1U << 23, {0.5, 0.5}), 0);
    // A zero in first place does not end the list as one after a weight does: the draw moves on to
    // index 1. With nothing behind the zero the answer is -1.
    EXPECT_EQ(ProbSelector::choose(0, {0, 1}), 1);
    EXPECT_EQ(ProbSelector::choose(0, {0}), -1);
}
