#include "battle/board/rules/Hints.h"

#include <span>

namespace {

/// Two blocks of a kind, and the places from which a third completes them; all relative to the first block.
struct Pattern {
    Cell partner;
    std::span<const Cell> thirds;
};

constexpr Cell kBesideRowGap[]{{1, -1}, {1, 1}};
constexpr Cell kBesideColumnGap[]{{-1, 1}, {1, 1}};
constexpr Cell kRoundRowPair[]{{-1, -1}, {-2, 0}, {-1, 1}, {2, -1}, {3, 0}, {2, 1}};
constexpr Cell kRoundColumnPair[]{{-1, -1}, {0, -2}, {1, -1}, {-1, 2}, {0, 3}, {1, 2}};

constexpr Pattern kPatterns[]{
    {{2, 0}, kBesideRowGap},
    {{0, 2}, kBesideColumnGap},
    {{1, 0}, kRoundRowPair},
    {{0, 1}, kRoundColumnPair},
};

}  // namespace

std::optional<Cell> findHint(const KindGrid& grid) {
    for (const Cell cell : kAllCells) {
        const BlockKind kind = grid.at(cell);
        if (!canMatch(kind)) continue;
        for (const Pattern& pattern : kPatterns) {
            if (grid.at(cell + pattern.partner) != kind) continue;
            for (const Cell third : pattern.thirds) {
                if (grid.at(cell + third) == kind) return cell + third;
            }
        }
    }
    return std::nullopt;
}
