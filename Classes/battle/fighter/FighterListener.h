#pragma once

#include "core/scene/BattleRecords.h"
#include "engine/base/Weak.h"

/// What a fighter asks of its battle.
class FighterListener : public virtual engine::Tracked {
public:
    virtual GameMode getGameMode() const = 0;
};
