#pragma once

/// The numbers travel in battle messages.
enum class ItemKind { SpecialBomb = 6, Smoke = 10, Freeze = 11, Electric = 12, Heal = 13, Mirror = 14, Shield = 15 };

/// Whether it is thrown at the opponent.
constexpr bool isAttackItem(ItemKind kind) {
    return kind == ItemKind::Smoke || kind == ItemKind::Freeze || kind == ItemKind::Electric;
}

/// One use of an item.
struct ItemInfo {
    /// Whether the item acts on the local fighter: an attack item lands on it, any other belongs to it.
    bool isMine = false;
    ItemKind type = ItemKind::SpecialBomb;
    /// Seconds; for a freeze a number of blocks, for a heal health points.
    float value = 0;
    /// 1 to 3.
    int level = 1;
    /// A mirror has thrown it back.
    bool reflected = false;
};
