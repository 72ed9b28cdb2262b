#pragma once

#include "core/equipment/AvatarParts.h"

/// The set-weapon name of a set that is complete with any weapon.
inline constexpr std::string_view kNoSetWeapon = "none";

inline bool isSet(const AvatarParts& part) {
    return part.getType() == AvatarPartType::Set;
}

/// Sets are not in the catalogue. This makes one entry for each head among `parts`, and one more for each of its skins.
PartList makeSetEntries(const PartList& parts);
