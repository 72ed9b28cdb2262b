#pragma once

#include "core/equipment/Avatar.h"
#include "core/tables/TableRecords.h"

/// Fills the opponent record for a stage battle.
void prepareComputerOpponent(engine::Ref<Avatar> avatar, const AiLevel& aiLevel, int league = 0);
