#pragma once

#include <functional>

#include "battle/board/Block.h"

inline constexpr float kSwapSeconds = 0.15F;

/// The two blocks of a swap.
struct selectBlock {
    engine::Ref<Block> touched;
    engine::Ref<Block> target;

    /// Where one of the two goes: the centre of the other's cell.
    engine::Vec2 getMovePoint(const Block& block) const;
    /// Moves each onto the other's cell, then calls `arrived`. Both are left swapping.
    void slide(Board& board, float seconds, std::function<void()> arrived) const;
};
