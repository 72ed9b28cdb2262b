#pragma once

#include <map>

#include "core/equipment/Avatar.h"

/// The rules of the equipment screen: a part that the player owns is worn, any other is only tried on over it.
/// It keeps the parts' worn and tried marks in step, and draws nothing.
class FittingRoom {
public:
    FittingRoom(const PartList& inventory, engine::Ref<Avatar> worn);
    /// The tried marks are on the player's own parts, which outlive the room.
    ~FittingRoom();
    FittingRoom(const FittingRoom&) = delete;
    FittingRoom& operator=(const FittingRoom&) = delete;

    /// The inventory, then the set entries.
    const PartList& getItemData() const { return items_; }
    AvatarParts* findPart(std::string_view name, AvatarPartType type) const { return findPartIn(items_, name, type); }
    const Avatar& worn() const { return *worn_; }

    /// Wears or tries on a part or a set entry.
    void putOn(AvatarParts& part);

    AvatarParts* getTempParts(AvatarPartType type) const;
    /// Head, body, legs and weapon, those that are being tried on.
    PartList getTempPartsList() const;
    bool isTempPartsEquip() const { return !tried_.empty(); }
    /// What the fighter shows: the tried part, or else the worn one.
    AvatarParts* getEquipAvatarParts(AvatarPartType type) const;
    /// The totals with what is being tried on.
    int getCurrentAttack() const { return sumOfShown(&AvatarParts::getTotalDamage); }
    int getCurrentHealth() const { return sumOfShown(&AvatarParts::getTotalHealth); }

private:
    void putOnSet(AvatarParts& entry);
    void putOnPiece(AvatarParts& part);
    void setTried(AvatarPartType type, AvatarParts* part);
    void markWornSet();
    void setWornSet(AvatarParts* entry);
    AvatarParts* setEntryOf(const Avatar& outfit) const;
    int sumOfShown(float (AvatarParts::*value)() const) const;

    PartList items_;
    engine::Ref<Avatar> worn_;
    engine::Ref<AvatarParts> wornSet_;
    std::map<AvatarPartType, engine::Ref<AvatarParts>> tried_;
};
