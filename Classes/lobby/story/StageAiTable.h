#pragma once

#include <optional>

#include "core/equipment/Avatar.h"
#include "core/tables/TableRecords.h"

/// The opponents of the story mode, from "data/ai.xml".
namespace StageAiTable {

struct Opponent {
    engine::Ref<Avatar> avatar;
    AiLevel aiLevel;
};

/// Nothing, and a log line, when the file cannot be read or lacks the sub-stage.
std::optional<Opponent> find(int chapter, int subStage);

}  // namespace StageAiTable
