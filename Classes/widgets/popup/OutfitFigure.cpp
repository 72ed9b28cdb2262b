/*
 * Builds a fighter for display: three parts named after the set and one after the weapon go into
 * an Avatar, from which Character makes the skeleton node that is added to the parent.
 */
#include "widgets/popup/OutfitFigure.h"

#include "battle/fighter/Character.h"
#include "core/equipment/Avatar.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;

void addOutfitFigure(Node& parent, std::string_view setName, std::string_view weaponName, const NodeOptions& options) {
    const auto part = [](AvatarPartType type, std::string_view name) {
        PartValues values;
        values.isGet = true;
        values.isWear = true;
        values.type = type;
        values.name = name;
        return makeRef<AvatarParts>(std::move(values));
    };
    const auto outfit = makeRef<Avatar>(part(AvatarPartType::Head, setName), part(AvatarPartType::Body, setName),
                                        part(AvatarPartType::Leg, setName), part(AvatarPartType::Weapon, weaponName));
    // If no node comes back, the parent is left without a figure and the caller is not told.
    if (const auto figure = Character::createSkeletonNode(*outfit)) addNode(parent, figure, options);
}
