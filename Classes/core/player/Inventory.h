#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/equipment/AvatarParts.h"

/// The side of UserInfo that holds every part which the player may see; getIsGet marks those that are owned.
class Inventory {
public:
    const PartList& getInven() const { return parts_; }
    void addInvenItem(engine::Ref<AvatarParts> part) { parts_.push_back(std::move(part)); }
    void reMoveItem(std::size_t index);
    void clearInven() { parts_.clear(); }

    AvatarParts* findPart(int itemSeq) const { return findPartIn(parts_, itemSeq); }
    AvatarParts* findPart(std::string_view name, AvatarPartType type) const { return findPartIn(parts_, name, type); }
    /// The name of the part with that number; empty when there is none.
    std::string parseNameToItemSeq(int itemSeq) const;
    /// Copies the server's values of `part` into the part with the same item number.
    void updateInvenItem(const AvatarParts* part);

    /// How many pieces the set of this item has, and how many of them are owned.
    int getMaxCountSetItem(int itemSeq) const;
    int getCountSetItem(int itemSeq) const;

private:
    PartList parts_;
};
