#pragma once

#include <vector>

#include "battle/board/rules/Matches.h"
#include "engine/base/Ref.h"

class Block;
class Board;
struct selectBlock;

/// Takes a swap or a landing through to its end: the search, the pops, the removal and the attacks.
class MatchResolver {
public:
    explicit MatchResolver(Board& board) : board_(board) {}

    /// Swaps two idle neighbours, and swaps them back unless that makes a run.
    void swap(Block& touched, Block& target);
    /// The blocks of `pair`, when given, have just arrived on each other's cells.
    void checkBlockGroup(const selectBlock* pair = nullptr);

private:
    struct RemoveBlockInfo {
        Matches matches;
        /// The block of the swap that is in no run; it waits for the other to go.
        engine::Ref<Block> bystander;
        /// Matched cells whose blocks have turned into something else, and stay.
        std::vector<Cell> kept;

        bool keeps(Cell cell) const;
    };

    void returnBlock(const selectBlock& pair);
    void resolve(RemoveBlockInfo info);
    void popMatches(const Matches& matches);
    void sparkleFutureItem(const Matches& matches);
    void removeBlocks(RemoveBlockInfo info);
    void makeItem(const MatchGroup& group);
    Block& blockAt(Cell cell) const;

    Board& board_;
};
