#pragma once

#include <functional>

#include "core/equipment/Avatar.h"
#include "engine/skeleton/SkeletonNode.h"

class FittingRoom;

/// The player's fighter on the equipment screen, who changes into whatever is chosen.
class FittingModel : public engine::Node {
public:
    explicit FittingModel(const Avatar& worn);

    /// Plays the change into `part`, and calls `putOn` at the moment when it happens.
    void playChange(const AvatarParts& part, std::function<void()> putOn);
    /// The worn parts, and dimmed in their place those being tried on.
    void dress(const FittingRoom& room);
    /// Goes back to the pose of the weapon in hand, after the end of a change to a part of `type`.
    void finishChange(AvatarPartType type, const FittingRoom& room);

private:
    engine::Ref<engine::SkeletonNode> skeleton_;
};
