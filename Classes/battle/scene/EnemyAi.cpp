#include "battle/scene/EnemyAi.h"

#include <algorithm>

#include "battle/fighter/Character.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/items/BattleItems.h"

namespace {

/// Every attack of the computer counts as this combo.
constexpr int kCombo = 2;
/// The battle tutorial that teaches special blocks leaves time to try them.
constexpr int kSlowTutorial = 3;

/// The player is meant to lose the intro tutorial, so its boss hurries, and most of all when it is not ahead.
float attackPace(const GameScene& scene) {
    if (!scene.isIntroTutorial()) return OpponentTimers::kUsualPace;
    return scene.myCharacter().getHealthPoint() >= scene.enemyCharacter().getHealthPoint() ? 12 : 6;
}

}  // namespace

EnemyAi::EnemyAi(GameScene& scene, const AiLevel& level) : scene_(scene), timers_(level) {
    if (scene.getBattleTutorial() == kSlowTutorial) timers_.slowDown();
}

void EnemyAi::enemyAI() {
    const float now = scene_.playTime();
    Character& fighter = scene_.enemyCharacter();
    if (timers_.isAttackDue(now)) {
        fighter.playAttack(timers_.rollSpecial(), kCombo);
        timers_.restartAttack(now, attackPace(scene_));
    }
    if (isAIUseItem() && timers_.isItemDue(now)) {
        const ItemKind kind = rollOpponentItem(scene_.setup().stage);
        const int level = rollOpponentItemLevel();
        useEnemyItem(kind, fighter.getItemDuration(kind, level), level);
        timers_.restartItem(now);
    }
}

void EnemyAi::useEnemyItem(ItemKind kind, float value, int level) {
    if (isAttackItem(kind)) {
        scene_.items().throwAtPlayer({.isMine = true, .type = kind, .value = value, .level = level});
    } else if (scene_.getGameMode() == GameMode::Single) {
        scene_.items().applyToUser({.isMine = false, .type = kind, .value = value, .level = level});
    }
}

void EnemyAi::pushBack(ItemKind kind, float value) {
    timers_.pushBack(pushOf(kind, value), scene_.playTime());
}

void EnemyAi::catchUp(int secondsAway) {
    const float blow = scene_.enemyCharacter().getNetWorkAttackPower(false, kCombo, 1).front();
    const float damage = blow * static_cast<float>(timers_.countAttacksIn(secondsAway));
    Character& player = scene_.myCharacter();
    player.setHealthPoint(std::max(std::trunc(static_cast<float>(player.getHealthPoint()) - damage), 0.0F));
}
