#pragma once

#include "engine/ui/Menu.h"
#include "lobby/arcade/ArcadeProgress.h"

/// One chapter's nine stage buttons and its boss.
class StagePage : public engine::Node {
public:
    /// A button's tag is this plus its stage.
    static constexpr int kStageTagBase = 1000;

    /// On the page that greets the winner of a boss fight nothing looks locked yet, and `beatenBoss`, a chapter, still
    /// fills the boss's card.
    StagePage(int chapter, const ArcadeProgress& progress, const engine::MenuItem::Callback& onPressed,
              int beatenBoss = 0);

    static engine::Vec2 placeOf(int stage);

    /// The buttons spring up one after the other.
    void popIn();
    /// Chains the stage's button up and bursts the chains.
    void breakLock(ArcadeStage stage);

private:
    engine::Ref<engine::Menu> menu_;
};
