#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "engine/base/Geometry.h"

class GameDriver;

/// Taps, drags, types, presses back and leaves for the background at random.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : random_(seed) {}

    /// One input. `step` lets frames pass, often fewer than the screen needs to follow.
    void poke(GameDriver& game, const std::function<void(int frames)>& step);
    /// Knocks one of the fighters out, in a battle that has no referee.
    void decideTheBattle(const GameDriver& game);

private:
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    engine::Vec2 anywhere();
    /// A button, and most often one of those on top.
    engine::Vec2 aim(const GameDriver& game);
    void drag(GameDriver& game);

    std::mt19937 random_;
};
