#pragma once

#include <optional>
#include <string_view>

#include "core/equipment/Avatar.h"
#include "lobby/arcade/ArcadeProgress.h"

namespace pugi {
class xml_node;
}

/// What the opponent of each stage wears, from the packaged data/arcade_data.xml.
namespace ArcadeStageTable {

/// Null when the file cannot be read, or lacks the stage, or names a part that the catalogue lacks.
engine::Ref<Avatar> getStageAvatar(ArcadeStage stage);
/// Logs every stage's outfit and strength, for whoever tunes the ladder.
void printStageAvatar();
/// The skill of a table entry whose name is `key` and whose item belongs in `slot`, counted from 0 for the head.
std::optional<SkillInfo> getAISkillInfo(std::string_view name, std::string_view key, const pugi::xml_node& node,
                                        int slot);

}  // namespace ArcadeStageTable
