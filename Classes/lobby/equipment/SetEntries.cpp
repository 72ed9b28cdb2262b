/*
 * Derives set entries from single parts. makeSetEntries walks the heads, works out each one's set
 * number and weapon, and lets ownsSet decide whether the whole set counts as owned. An entry
 * borrows its head's item number, name and grade.
 */
#include "lobby/equipment/SetEntries.h"

using namespace engine;

namespace {

bool ownsSet(const PartList& parts, const std::string& name, const AvatarParts* weapon) {
    const auto owns = [&](AvatarPartType type, const std::string* wanted) {
        return std::ranges::any_of(parts, [&](const auto& part) {
            return part->getIsGet() && part->getType() == type && (wanted == nullptr || part->getName() == *wanted);
        });
    };
    // The clothes must be owned under the head's own name. A null weapon passes null as the wanted
    // name, so one owned weapon of any name completes the set.
    return owns(AvatarPartType::Head, &name) && owns(AvatarPartType::Body, &name) && owns(AvatarPartType::Leg, &name) &&
           owns(AvatarPartType::Weapon, weapon != nullptr ? &weapon->getName() : nullptr);
}

}  // namespace

PartList makeSetEntries(const PartList& parts) {
    PartList entries;
    for (const auto& head : parts) {
        if (head->getType() != AvatarPartType::Head) continue;
        const int number = setNumberOf(head->getItemSeq());
        const AvatarParts* weapon = findPartIn(parts, itemSeqOf(AvatarPartType::Weapon, number));
        // A head numbered 0 without a weapon is not offered as a set; other heads without one
        // still are, under kNoSetWeapon.
        if (weapon == nullptr && number == 0) continue;

        const auto addEntry = [&](int skin) {
            const auto entry = makeRef<AvatarParts>(PartValues{.itemSeq = head->getItemSeq(),
                                                               .isGet = ownsSet(parts, head->getName(), weapon),
                                                               .type = AvatarPartType::Set,
                                                               .name = head->getName(),
                                                               .finishCommand = head->values().finishCommand,
                                                               .grade = head->getGrade()});
            entry->setSetWeaponName(weapon != nullptr ? weapon->getName() : kNoSetWeapon);
            entry->setSkinSeq(skin);
            entries.push_back(entry);
        };
        // Skin 0 is the plain set, so a head with skins 3 and 5 gives three entries: 0, 3 and 5.
        addEntry(0);
        std::ranges::for_each(head->getSkinList(), addEntry);
    }
    return entries;
}
