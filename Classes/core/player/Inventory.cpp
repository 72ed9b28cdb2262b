/*
 * Removes, names and counts the parts of one list, with item numbers as keys for every lookup;
 * only removal goes by position.
 */
#include "core/player/Inventory.h"

void Inventory::reMoveItem(std::size_t index) {
    if (index < parts_.size()) parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string Inventory::parseNameToItemSeq(int itemSeq) const {
    const AvatarParts* part = findPart(itemSeq);
    return part != nullptr ? part->getName() : "";
}

void Inventory::updateInvenItem(const AvatarParts* part) {
    if (part != nullptr) AvatarParts::updateAvatarParts(findPart(part->getItemSeq()), part);
}

int Inventory::getMaxCountSetItem(int itemSeq) const {
    // Builds the item number that each worn type would have in this set and counts those found in
    // the list, so a set with no weapon listed counts one piece fewer.
    return static_cast<int>(std::ranges::count_if(kWornPartTypes, [&](AvatarPartType type) {
        return findPart(itemSeqOf(type, setNumberOf(itemSeq))) != nullptr;
    }));
}

int Inventory::getCountSetItem(int itemSeq) const {
    return static_cast<int>(std::ranges::count_if(kWornPartTypes, [&](AvatarPartType type) {
        const AvatarParts* piece = findPart(itemSeqOf(type, setNumberOf(itemSeq)));
        return piece != nullptr && piece->getIsGet();
    }));
}
