#pragma once

#include <functional>

#include "battle/finish/FinishScriptPlayer.h"
#include "engine/scene/Node.h"

namespace engine {
class SkeletonNode;
}

class Character;

/// The graveyard in which the hero and the boss meet before the first fight, and part after it. It covers the battle.
class IntroStage : public engine::Node {
public:
    IntroStage(const Character& hero, const Character& boss, std::function<void()> onSkip);

    engine::SkeletonNode& hero() const { return *hero_; }
    engine::SkeletonNode& boss() const { return *boss_; }
    FinishScriptPlayer::Cast cast() const { return {*leftHolder_, *rightHolder_, *effects_}; }

private:
    engine::Ref<engine::SkeletonNode> hero_;
    engine::Ref<engine::SkeletonNode> boss_;
    engine::Node* effects_ = nullptr;
    engine::Node* leftHolder_ = nullptr;
    engine::Node* rightHolder_ = nullptr;
};
