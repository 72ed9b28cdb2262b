#pragma once

#include "engine/scene/Node.h"

/// The scenery of a battle: the graveyard in which the fighters stand, the ground under the board, and what covers
/// them when the player bleeds or the fight is over.
class BattleBackdrop {
public:
    explicit BattleBackdrop(engine::Node& scene);

    /// Holds the graveyard and both fighters' skeletons.
    engine::Node& backgroundLayer() const { return backgroundLayer_; }
    /// Null until showFinishBackgrounds.
    engine::Node* bottomFinishBackground() const { return bottomFinishBackground_.get(); }

    /// Reddens the board as the player's health falls. It never clears again.
    void showBlood(float healthRatio);
    void dimBoard();
    /// Covers the board for a finish move, and takes the blood away.
    void showFinishBackgrounds();

private:
    engine::Node& scene_;
    engine::Node& backgroundLayer_;
    engine::Node& blood_;
    engine::Weak<engine::Node> bottomFinishBackground_;
};
