#pragma once

#include "core/equipment/Avatar.h"
#include "engine/skeleton/SkeletonNode.h"

/// The foot of the arcade screen, where the player and the chosen opponent eye each other from their pedestals.
/// It draws on the screen that owns it.
class FaceOff {
public:
    FaceOff(engine::Node& screen, const Avatar& player);

    void showOpponent(const Avatar& avatar);
    void hideOpponent();
    void setBubbleVisible(bool visible) { bubble_->setVisible(visible); }
    /// Keeps the opponent a shadow until the boss's lock has burst; then he steps out of it and greets.
    void revealBoss();
    /// Puts one part, or a whole set, on the opponent.
    void itemSetting(const AvatarParts& part);

private:
    void animationEnemyAction();
    void runWeaponAction();

    engine::Ref<engine::SkeletonNode> opponent_;
    engine::Ref<engine::Node> silhouette_;
    engine::Ref<engine::Node> bubble_;
    std::string weaponName_;
};
