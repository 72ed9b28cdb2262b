#pragma once

#include <optional>
#include <vector>

#include "battle/board/rules/KindGrid.h"

class Board;

namespace engine {
class Node;
}

/// Plays a board as a player does, with a finger that goes through the touch dispatcher. It never steps the clock.
///
///     BoardBot bot(*BoardBot::findBoard(scene));
///     while (!over) { bot.play(); step(30); }
class BoardBot {
public:
    struct Move {
        Cell from;
        Cell to;
    };

    explicit BoardBot(const Board& board) : board_(board) {}

    /// The first board at or below `root`, or null.
    static Board* findBoard(engine::Node& root);
    /// Every swap that makes a run, found by trying them all rather than by the game's own rules.
    static std::vector<Move> findMoves(const KindGrid& grid);
    static bool hasRun(const KindGrid& grid);

    static void drag(Move move);
    static void tap(Cell cell);

    /// Sets off a special block, or else taps an item, or else makes a run. Returns whether there was anything to do.
    bool play() const { return playSpecial() || tapItem() || playMove(); }
    /// Makes a run of idle blocks; `choice` picks among the possible ones.
    bool playMove(std::size_t choice = 0) const;
    bool playSpecial() const;
    bool tapItem() const;

private:
    const Board& board_;
};
