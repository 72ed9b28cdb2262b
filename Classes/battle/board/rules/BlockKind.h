#pragma once

#include <array>

#include "battle/ItemInfo.h"
#include "battle/board/rules/Cell.h"

enum class BlockKind {
    /// An empty cell, or one that a rule must not see.
    None = -1,
    Red,
    Green,
    Blue,
    Yellow,
    Purple,
    /// Matches like a colour, but makes no attack.
    ItemBox,
    /// An item block or a special block; never matches.
    Item,
};

inline constexpr int kColorCount = 5;

constexpr bool isColor(BlockKind kind) {
    return kind >= BlockKind::Red && kind <= BlockKind::Purple;
}

constexpr bool canMatch(BlockKind kind) {
    return isColor(kind) || kind == BlockKind::ItemBox;
}

/// The item that a long run of the colour leaves behind.
constexpr ItemKind itemOfColor(BlockKind color) {
    constexpr std::array kItems{ItemKind::Heal, ItemKind::Mirror, ItemKind::Freeze, ItemKind::Electric,
                                ItemKind::Smoke};
    return kItems.at(static_cast<std::size_t>(color));
}

/// What an item block holds.
struct BlockItem {
    ItemKind type = ItemKind::SpecialBomb;
    int level = 1;

    constexpr bool operator==(const BlockItem&) const = default;
};

/// The block's kind for a run of three, plus 5 for a run of four, plus 10 for a longer one or a cross.
using AttackStackKind = int;

constexpr AttackStackKind attackStackKind(BlockKind kind, int count, bool isCross) {
    const int rank = isCross ? 2 : std::clamp(count - 3, 0, 2);
    return static_cast<int>(kind) + rank * kColorCount;
}

constexpr bool isSpecialAttack(AttackStackKind kind) {
    return kind >= kColorCount && kind < 3 * kColorCount;
}
