#pragma once

#include "battle/ItemInfo.h"
#include "battle/scene/rules/OpponentTimers.h"

class GameScene;

/// The computer opponent. It has no board: it attacks and uses items when its timers say so.
class EnemyAi {
public:
    EnemyAi(GameScene& scene, const AiLevel& level);

    /// To be called in every frame of play.
    void enemyAI();
    /// The computer has items at every level.
    static constexpr bool isAIUseItem() { return true; }
    void useEnemyItem(ItemKind kind, float value, int level);
    /// One of the player's attack items has hit it.
    void pushBack(ItemKind kind, float value);
    /// Deals at once what it would have dealt while the game was in the background.
    void catchUp(int secondsAway);

private:
    GameScene& scene_;
    OpponentTimers timers_;
};
