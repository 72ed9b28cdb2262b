#pragma once

#include <cstdint>
#include <vector>

namespace server {

/// The game's luck (SplitMix64): the same seed gives the same rolls on every platform. Not for secrets.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    /// From `min` to `max`, both included.
    int between(int min, int max) { return min + static_cast<int>(next() % static_cast<std::uint64_t>(max - min + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    /// One element of a list that is not empty.
    template <typename T>
    T pick(const std::vector<T>& from) {
        return from[next() % from.size()];
    }

    /// Like pick(), and the element leaves the list.
    template <typename T>
    T take(std::vector<T>& from) {
        const auto chosen = from.begin() + between(0, static_cast<int>(from.size()) - 1);
        T element = *chosen;
        from.erase(chosen);
        return element;
    }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace server
