#pragma once

#include "battle/GameState.h"
#include "battle/ItemInfo.h"
#include "battle/board/rules/BlockKind.h"
#include "engine/base/Geometry.h"
#include "engine/base/Weak.h"

/// What the board asks of the battle and tells it.
class BoardListener : public virtual engine::Tracked {
public:
    virtual GameState getState() const = 0;
    /// 1 to 3, or 0 outside the battle tutorials.
    virtual int getBattleTutorial() const = 0;
    /// Whether long runs of the colour leave an item.
    virtual bool isOpenBattleItem(BlockKind color) const = 0;
    /// Whether what that battle tutorial teaches is unlocked.
    virtual bool isOpenBattleSkill(int tutorial) const = 0;
    /// The strength of an item in the hands of the local fighter.
    virtual float getItemDuration(ItemKind type, int level) const = 0;
    /// Where items hit the local fighter or the opponent, in the space of the board's layer.
    virtual engine::Vec2 getCharacterCenterPoint(bool isLocal) const = 0;

    /// A group of `count` blocks was matched round the cell.
    virtual void combo(int column, int row, int count) = 0;
    virtual void addAttackStack(AttackStackKind kind) = 0;
    /// A special block went off outside ordinary play.
    virtual void eventTutorial() = 0;

    // A tap on an item block calls these three, in this order.
    virtual void addUseItemCount() = 0;
    virtual void updateComboTime() = 0;
    virtual void useItem(const ItemInfo& info, engine::Vec2 from) = 0;
};
