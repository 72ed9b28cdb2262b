#pragma once

#include <array>
#include <cstdint>

/// The WELL512a generator of Panneton, L'Ecuyer and Matsumoto.
class Well512 {
public:
    explicit Well512(std::uint32_t seed);

    std::uint32_t GetValue();

private:
    std::array<std::uint32_t, 16> state_{};
    unsigned index_ = 0;
};
