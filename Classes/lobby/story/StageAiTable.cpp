/*
 * Turns one entry of the opponent table into an avatar and the timings of its AI. The XML is read
 * and parsed anew on each call, so nothing is cached between fights.
 */
#include "lobby/story/StageAiTable.h"

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace StageAiTable {

std::optional<Opponent> find(int chapter, int subStage) {
    const auto text = Files::get().read("data/ai.xml");
    pugi::xml_document table;
    if (text) table.load_buffer(text->data(), text->size());
    // Chapter 2, sub-stage 3 is found at stage02/substage03. The zero is literal, not padding, so
    // chapter 10 would be stage010. An unread file leaves the document empty, and the lookup then
    // ends in the same null entry.
    const pugi::xml_node entry =
        table.child(fmt::format("stage0{}", chapter).c_str()).child(fmt::format("substage0{}", subStage).c_str());
    if (!entry) {
        log("fileOpen Fail");
        return std::nullopt;
    }

    // A slot missing from the entry gives a part with an empty name, not a failure.
    const auto part = [outfit = entry.child("avatar")](const char* slot, AvatarPartType type) {
        return makeRef<AvatarParts>(PartValues{.type = type, .name = outfit.child_value(slot)});
    };
    const Ref<AvatarParts> weapon = part("weapon", AvatarPartType::Weapon);
    weapon->setFinishCommand(FinishCommand{"finish_" + weapon->getName(), {0, 1, 2, 3, 4}});
    const auto level = [row = entry.child("ailevel")](const char* name) { return row.child(name).text(); };
    return Opponent{makeRef<Avatar>(part("head", AvatarPartType::Head), part("body", AvatarPartType::Body),
                                    part("leg", AvatarPartType::Leg), weapon),
                    {.special = level("specialattack").as_int(),
                     .attack = level("basicattacktime").as_float(),
                     .attack_random = level("randomattacktime").as_float(),
                     .item = level("basicitemtime").as_float(),
                     .item_random = level("randomitemtime").as_float()}};
}

}  // namespace StageAiTable
