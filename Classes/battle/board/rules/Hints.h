#pragma once

#include <optional>

#include "battle/board/rules/KindGrid.h"

/// A block that makes a run when it is swapped with a neighbour. Without one the board is dead.
std::optional<Cell> findHint(const KindGrid& grid);
