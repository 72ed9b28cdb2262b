/*
 * Adds copies to a part through a bounded sum, reading prior ownership first because the new count
 * would hide it.
 */
#include "widgets/reward/PartCopies.h"

#include "core/equipment/AvatarParts.h"
#include "core/tables/Bounds.h"

bool wasOwned(const AvatarParts& part) {
    return part.getCount() > 0 || part.getUpgrade() > 1;
}

bool addCopies(AvatarParts& part, int copies) {
    const bool owned = wasOwned(part);
    part.setCount(bounded::sum(part.getCount(), copies));
    if (!part.getIsGet()) part.markObtained();
    return owned;
}
