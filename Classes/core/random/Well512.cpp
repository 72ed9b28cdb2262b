/*
 * Keeps 16 words as a ring and rewrites two of them for each value it returns.
 */
#include "core/random/Well512.h"

Well512::Well512(std::uint32_t seed) {
    for (std::uint32_t& word : state_) {
        word = seed;
        seed = seed * 2 + 100;
    }
}

std::uint32_t Well512::GetValue() {
    const auto word = [this](unsigned ahead) -> std::uint32_t& { return state_[(index_ + ahead) % state_.size()]; };

    const std::uint32_t b = word(0) ^ word(13) ^ (word(0) << 16) ^ (word(13) << 15);
    const std::uint32_t c = word(9) ^ (word(9) >> 11);
    word(0) = b ^ c;
    const std::uint32_t d = word(0) ^ ((word(0) << 5) & 0xDA442D24U);
    // Adding 15 modulo 16 steps back one slot, so word(0) below is the former word(15).
    index_ = (index_ + 15) % state_.size();
    word(0) = word(0) ^ b ^ d ^ (word(0) << 2) ^ (b << 18) ^ (c << 28);
    return word(0);
}
