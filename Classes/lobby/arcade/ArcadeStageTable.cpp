/*
 * Turns an arcade stage into the Avatar its opponent wears, read from a packaged XML table. Both
 * the single lookup and the logging of the whole ladder pass a parsed document to the same reader.
 * A file that will not load becomes an empty document, so failure shows up later as a null avatar.
 * Nothing is cached: each single lookup reads and parses the file again, while the logging parses
 * it once for all stages.
 */
#include "lobby/arcade/ArcadeStageTable.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace ArcadeStageTable {
namespace {

/// Empty when the file cannot be read.
pugi::xml_document loadTable() {
    const std::string text = Files::get().read("data/arcade_data.xml").value_or("");
    pugi::xml_document table;
    if (!table.load_buffer(text.data(), text.size())) {
        log("fileOpen Fail");
        // A failed parse can leave part of a tree behind; the reset keeps later lookups from
        // finding half a table.
        table.reset();
    }
    return table;
}

Ref<Avatar> readAvatar(const pugi::xml_document& table, ArcadeStage stage) {
    // Both numbers are padded to two digits, so stage 7 of chapter 3 is chapter03/stage07. A
    // missing node needs no check here, because pugixml answers it with a null node whose values
    // are empty.
    const pugi::xml_node entry = table.child(fmt::format("chapter{:02}", stage.chapter).c_str())
                                     .child(fmt::format("stage{:02}", stage.stage).c_str());
    auto avatar = Avatar::create(entry.child_value("head"), entry.child_value("body"), entry.child_value("leg"),
                                 entry.child_value("weapon"));
    for (const AvatarPartType type : kWornPartTypes) {
        AvatarParts* part = avatar->getEquipAvatarParts(type);
        if (part == nullptr) return nullptr;
        // One level serves all the worn parts, and it is 0 when the entry has none.
        part->setUpgrade(entry.child("itemLevel").text().as_int());
    }
    return avatar;
}

}  // namespace

Ref<Avatar> getStageAvatar(ArcadeStage stage) {
    return readAvatar(loadTable(), stage);
}

void printStageAvatar() {
    const pugi::xml_document table = loadTable();
    for (int number = 1; number <= ArcadeStage::kCount; ++number) {
        const Ref<Avatar> avatar = readAvatar(table, ArcadeStage::fromNumber(number));
        if (!avatar) continue;
        log("stage {}: {} / {} / {} / {}, level {}, attack {}, health {}", number, avatar->getHead()->getName(),
            avatar->getBody()->getName(), avatar->getLeg()->getName(), avatar->getWeapon()->getName(),
            avatar->getHead()->getUpgrade(), avatar->getPrintPower(), avatar->getPrintHealth());
    }
}

std::optional<SkillInfo> getAISkillInfo(std::string_view name, std::string_view key, const pugi::xml_node& node,
                                        int slot) {
    // The integer quotient counts the part types from 1 but `slot` counts from 0, hence the + 1.
    const bool inSlot = node.child("item_seq").text().as_int() / kItemSeqsPerType == slot + 1;
    if (name != key || !node.child("skill") || !inSlot) return std::nullopt;
    return SkillInfo{SkillType{node.child("skill").text().as_int()}, node.child("skill_value").text().as_float()};
}

}  // namespace ArcadeStageTable
