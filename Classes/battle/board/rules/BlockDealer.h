#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/board/rules/KindGrid.h"

Cell randomCell();

/// Decides what each new block is, from a sequence that is drawn in advance and starts with the next full board.
class BlockDealer {
public:
    static constexpr int kSequenceLength = 513;

    struct Deal {
        BlockKind kind;
        int sequenceIndex;
    };

    /// Starts a new sequence: the given kinds, then random colours. Saved items are forgotten.
    void shuffle(std::span<const BlockKind> opening = {});
    /// Reserves a random cell of the next full board for an item that a reshuffle takes off this one.
    void saveItem(BlockItem item);
    /// Redraws every cell of the next full board that would complete a run.
    void placeBlocks();

    /// The sequence wraps at its end.
    Deal next();
    /// One of the saved items, at random; a special bomb when none is left.
    BlockItem takeSavedItem();

private:
    std::array<BlockKind, kSequenceLength> blockTypeSequence_{};
    int spawnIndex_ = 0;
    KindGrid blockLayout_;
    std::vector<BlockItem> savedItems_;
};
