#pragma once

#include <vector>

#include "battle/board/effects/AttackStackMoveEffectInfo.h"
#include "battle/board/rules/BlockKind.h"

class Board;

/// The blades that fly from each match up to the player's fighter, and their coloured trails.
class AttackFlights {
public:
    explicit AttackFlights(Board& board) : board_(board) {}

    void createStackAddAnimaion(BlockKind kind, Cell from);
    /// To be called in every frame: each trail follows its blade.
    void drawAttackStackMoveEffectMoved();

private:
    AttackStackMoveEffectInfo& drawAttackStackMoveEffectBegan(engine::Node& blade, BlockKind kind);
    void drawAttackStackMoveEffectEnded(AttackStackMoveEffectInfo& trail);

    Board& board_;
    std::vector<engine::Ref<AttackStackMoveEffectInfo>> attackStackMoveEffectList_;
};
