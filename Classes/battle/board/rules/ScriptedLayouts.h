#pragma once

#include <vector>

#include "battle/board/rules/BlockKind.h"

inline constexpr int kScriptedLayoutCount = 11;

/// A tutorial's board for Board::shuffleBlockCustom: 49 kinds column by column, then the first 14 refills.
std::vector<BlockKind> scriptedLayout(int number);
