#pragma once

#include "battle/ItemInfo.h"
#include "engine/base/Geometry.h"

class GameScene;
enum class CharacterState;

/// The use, flight, landing and effect of every item, on both sides.
class BattleItems {
public:
    explicit BattleItems(GameScene& scene) : scene_(scene) {}

    /// The local player uses an item, whose block lay at `from`.
    void useItem(ItemInfo info, engine::Vec2 from);
    void addUseItemCount() { ++useCount_; }
    int useCount() const { return useCount_; }

    /// Warns the player, and throws an attack item from the opponent.
    void throwAtPlayer(const ItemInfo& info);
    /// A heal, mirror or shield, with its sound, on the fighter that `info` names. Other kinds do nothing.
    void applyToUser(const ItemInfo& info);

    // The referee's two item messages; `isMine` is still the own-side token.
    void receiveItemAnimation(ItemInfo info);
    void receiveUseItem(ItemInfo info);

    void useItemheal(bool onLocal, float value);
    void useItemShield(bool onLocal);
    void useItemMirror(bool onLocal, float seconds);

    static void playShieldBlockSound();

private:
    void playItemUseAction(const ItemInfo& info, engine::Vec2 from);
    void hitItem(const ItemInfo& info);
    void reflect(ItemInfo info);
    void strike(const ItemInfo& info);

    // The player's item lands on the opponent.
    void useMyItemSmoke(float seconds);
    void useMyItemFreeze(float blocks);
    void useMyItemElectric(float seconds);
    void delayComputer(ItemKind kind, float value);

    // The opponent's item lands on the player.
    void useEnemyItemSmoke(float seconds);
    void useEnemyItemFreeze(float blocks);
    void useEnemyItemElectric(float seconds);
    void endMyItemElectric();

    /// A fighter has one guard at a time: a mirror or a shield.
    void raiseGuard(bool onLocal, CharacterState guard, float seconds);
    void endGuard(bool onLocal);

    GameScene& scene_;
    int useCount_ = 0;
};
