/*
 * Runs two fighters against each other without a battle scene. Both are built from one player
 * record, introduced to each other and hung under a common background node. From then on the
 * node's scheduled update drives them, and skeleton animation events come back through this class
 * to the fighter they belong to.
 */
#pragma once

#include "battle/fighter/EnemyCharacter.h"
#include "battle/fighter/MyCharacter.h"
#include "core/player/UserInfo.h"
#include "engine/skeleton/SkeletonNode.h"

/// Two fighters wired up as a battle does it. Each has 4000 health and a plain attack of 100.
class FighterRing : public engine::Node, public FighterListener, public engine::OnAnimationListener {
public:
    explicit FighterRing(const std::string& weapon, std::vector<SkillInfo> skills = {}) {
        UserInfo record;
        record.getUserStatusInfo() = UserInfo::loadStatusInfo();
        record.setAvatar(engine::makeRef<Avatar>(
            nullptr, nullptr, nullptr,
            engine::makeRef<AvatarParts>(
                PartValues{.type = AvatarPartType::Weapon, .name = weapon, .damage = 50, .skills = skills})));
        left = engine::makeRef<MyCharacter>(this, record);
        right = engine::makeRef<EnemyCharacter>(this, record);
        // Both fighters must exist before either can be given its opponent, hence the separate
        // step.
        left->setEnemyCharanter(right.get());
        right->setEnemyCharanter(left.get());

        Node* background = addChild(Node::create());
        background->setPosition({360, 1054});
        background->addChild(left->getSkeletonNode());
        background->addChild(right->getSkeletonNode());
        // The listener is set on the class, not on one skeleton, so events from both fighters
        // arrive here and have to be sorted by ownerOf.
        engine::SkeletonNode::setOnAnimationListener(this);
        scheduleUpdate();
    }

    void update(float /*seconds*/) override {
        left->update();
        right->update();
    }
    GameMode getGameMode() const override { return mode; }
    void OnAnimationStart(engine::AnimationState& state, const std::string& name) override {
        ownerOf(state).OnAnimationStart(name);
    }
    void OnAnimationFinish(engine::AnimationState& state, const std::string& name) override {
        ownerOf(state).OnAnimationFinish(name);
    }

    // Read through getGameMode on each call, so a test may change it after construction.
    GameMode mode = GameMode::Single;
    engine::Ref<Character> left;
    engine::Ref<Character> right;

private:
    // Compares addresses: a state that is not the left fighter's is taken to be the right one's.
    Character& ownerOf(const engine::AnimationState& state) const {
        return &state == &left->getSkeletonNode()->state() ? *left : *right;
    }
};
