/*
 * Shows the fighter and changes its outfit in steps that the caller puts in order. playChange
 * starts the animation and runs putOn after a delay, dress copies the room's present state onto
 * the skeleton, and finishChange plays the closing animation. The outfit isn't stored here but
 * read from the FittingRoom on each call.
 */
#include "lobby/equipment/FittingModel.h"

#include "battle/fighter/Character.h"
#include "core/player/UserInfo.h"
#include "lobby/equipment/FittingRoom.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using Type = AvatarPartType;

namespace {

constexpr float kPedestalScale = 0.82F;

// A tried part's name wins over the worn one's, and a type with neither gets the default name.
std::string shownName(const FittingRoom& room, Type type) {
    const AvatarParts* part = room.getEquipAvatarParts(type);
    return part != nullptr ? part->getName() : std::string(AvatarParts::kDefaultName);
}

}  // namespace

FittingModel::FittingModel(const Avatar& worn) : skeleton_(Character::createSkeletonNode(worn)) {
    addSprite(*this, "ui_main_scene/zombie_phase.png",
              {.at = {0, 875}, .anchor = anchor::kTopLeft, .scale = kPedestalScale});
    addSprite(*this, "ui_main_scene/zombie_shadow.png",
              {.at = {58, 863}, .anchor = anchor::kTopLeft, .scale = kPedestalScale});
    addNode(*this, skeleton_, {.at = {155, 840}, .scale = 0.8F});
}

void FittingModel::playChange(const AvatarParts& part, std::function<void()> putOn) {
    Avatar::playEquipAnimaionBefore(part.getType(), *skeleton_);
    // A head or a whole set is put on after half a second, any other part after a third.
    const bool slow = part.getType() == Type::Head || part.getType() == Type::Set;
    runAfter(slow ? 0.5F : 1.0F / 3, std::move(putOn));
}

void FittingModel::dress(const FittingRoom& room) {
    // The suffix comes from the head that is shown, tried or worn, and is added to the names of
    // all four parts.
    const std::string skin = AvatarParts::skinSuffixOf(room.getEquipAvatarParts(Type::Head));
    const auto name = [&](Type type) { return shownName(room, type) + skin; };
    const auto dim = [&](Type type) { return room.getTempParts(type) != nullptr; };

    Avatar::setCharacterHead(*skeleton_, name(Type::Head), dim(Type::Head));
    Avatar::setCharacterUpper(*skeleton_, name(Type::Body), dim(Type::Body),
                              UserInfo::getInstance().getUserGameInfo().wing_seq);
    Avatar::setCharacterLower(*skeleton_, name(Type::Leg), dim(Type::Leg));
    Avatar::setCharacterWeapons(*skeleton_, name(Type::Weapon), false, dim(Type::Weapon));
}

void FittingModel::finishChange(Type type, const FittingRoom& room) {
    Avatar::playEquipAnimaionAfter(type, *skeleton_, shownName(room, Type::Weapon));
}
