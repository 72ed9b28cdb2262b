/*
 * Decides for each chosen part whether it is worn or only tried on. Single pieces and sets both
 * end in putOnPiece, where an owned part is equipped on the avatar and any other goes into tried_.
 * setTried and setWornSet clear the old part's mark before setting the new one. The set entry is
 * worked out again after every change, since one piece can complete or break a set.
 */
#include "lobby/equipment/FittingRoom.h"

#include "lobby/equipment/SetEntries.h"
#include "widgets/reward/WearItem.h"

using namespace engine;
using Type = AvatarPartType;

FittingRoom::FittingRoom(const PartList& inventory, Ref<Avatar> worn) : items_(inventory), worn_(std::move(worn)) {
    // items_ is a copy, so the set entries don't get into the player's own list.
    std::ranges::copy(makeSetEntries(inventory), std::back_inserter(items_));
    markWornSet();
}

FittingRoom::~FittingRoom() {
    for (const auto& [type, part] : tried_) part->setIsTempWear(false);
}

void FittingRoom::putOn(AvatarParts& part) {
    if (isSet(part)) return putOnSet(part);

    takeOffSkin(*worn_);
    putOnPiece(part);
    // Cleared first so that the next test counts pieces only. A leftover set entry would keep it
    // true after an owned part had replaced the last tried piece.
    setTried(Type::Set, nullptr);
    if (!isTempPartsEquip()) return markWornSet();
    // The outfit is judged as shown, so a tried weapon can complete a set with worn pieces. That
    // entry is marked as tried, not worn.
    setTried(Type::Set, setEntryOf({getEquipAvatarParts(Type::Head), getEquipAvatarParts(Type::Body),
                                    getEquipAvatarParts(Type::Leg), getEquipAvatarParts(Type::Weapon)}));
}

void FittingRoom::putOnSet(AvatarParts& entry) {
    for (const Type type : kWornPartTypes) {
        // Done before the search, so that an owned set ends an older try-on even where no piece is
        // found.
        if (entry.getIsGet()) setTried(type, nullptr);
        // The weapon has a name of its own, while the other pieces are found by the name of the
        // set.
        AvatarParts* piece = findPart(type == Type::Weapon ? entry.getSetWeaponName() : entry.getName(), type);
        if (piece == nullptr) continue;
        if (type == Type::Head) piece->setSkinSeq(entry.getSkinSeq());
        putOnPiece(*piece);
    }
    // The owned pieces of a set that is only tried on are worn, which may break up a skinned set.
    if (!worn_->getIsSet()) takeOffSkin(*worn_);
    setWornSet(entry.getIsGet() ? &entry : nullptr);
    setTried(Type::Set, entry.getIsGet() ? nullptr : &entry);
}

void FittingRoom::putOnPiece(AvatarParts& part) {
    if (part.getIsGet()) worn_->equip(part.getType(), &part);
    setTried(part.getType(), part.getIsGet() ? nullptr : &part);
}

void FittingRoom::markWornSet() {
    setWornSet(setEntryOf(*worn_));
}

void FittingRoom::setTried(Type type, AvatarParts* part) {
    // extract takes the entry out of the map, so a null `part` simply ends the try-on. Trying the
    // same part again clears its mark and sets it anew.
    if (const auto old = tried_.extract(type)) old.mapped()->setIsTempWear(false);
    if (part == nullptr) return;
    part->setIsTempWear(true);
    tried_[type] = part;
}

void FittingRoom::setWornSet(AvatarParts* entry) {
    if (wornSet_) wornSet_->setIsWear(false);
    wornSet_ = entry;
    if (wornSet_) wornSet_->setIsWear(true);
}

AvatarParts* FittingRoom::setEntryOf(const Avatar& outfit) const {
    if (!outfit.getIsSet()) return nullptr;
    const AvatarParts& head = *outfit.getHead();
    const auto found = std::ranges::find_if(items_, [&](const auto& item) {
        // The name alone is not enough, as the skin also tells entries apart.
        return isSet(*item) && item->getName() == head.getName() && item->getSkinSeq() == head.getSkinSeq();
    });
    return found == items_.end() ? nullptr : found->get();
}

AvatarParts* FittingRoom::getTempParts(Type type) const {
    const auto found = tried_.find(type);
    return found == tried_.end() ? nullptr : found->second.get();
}

PartList FittingRoom::getTempPartsList() const {
    PartList parts;
    for (const auto& [type, part] : tried_) {
        if (type != Type::Set) parts.push_back(part);
    }
    return parts;
}

AvatarParts* FittingRoom::getEquipAvatarParts(Type type) const {
    if (AvatarParts* tried = getTempParts(type)) return tried;
    return type == Type::Set ? wornSet_.get() : worn_->getEquipAvatarParts(type);
}

int FittingRoom::sumOfShown(float (AvatarParts::*value)() const) const {
    int sum = 0;
    for (const Type type : kWornPartTypes) {
        // Each value loses its fraction before it is added: 10.6 and 5.7 give 15, not 16.
        if (const AvatarParts* part = getEquipAvatarParts(type)) sum += static_cast<int>((*part.*value)());
    }
    return sum;
}
