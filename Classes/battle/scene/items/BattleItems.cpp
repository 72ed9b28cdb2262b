/*
 * Carries an item from its use to its effect. An attack item flies as an icon and, offline, hits
 * when it lands; online the landing does nothing and the referee's message calls hitItem through
 * receiveUseItem. The target's state at that moment decides between strike, reflect and block.
 * From the flight on, `isMine` tells whether the local player is the target, but for heal, mirror
 * and shield it names the user. Guards and the electric lock end through tagged timers on the
 * scene, which must be stopped before they are renewed.
 */
#include "battle/scene/items/BattleItems.h"

#include "battle/board/Block.h"
#include "battle/board/Board.h"
#include "battle/fighter/Character.h"
#include "battle/scene/BattleLayers.h"
#include "battle/scene/EnemyAi.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/NetworkPlay.h"
#include "battle/scene/items/ItemEffects.h"
#include "battle/tutorial/TutorialEvent.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr float kFlightSeconds = 1.5F;
/// On screen; only the referee counts a shield's charges.
constexpr float kShieldSeconds = 3;
constexpr std::string_view kMirrorSound = "sound/game/item/game_item_mirror.mp3";
constexpr std::string_view kShieldSound = "sounds/item_shield.wav";

// Each side has its own tag, so renewing one fighter's guard leaves the other's timer running.
int guardEndAction(bool onLocal) {
    return onLocal ? battleAction::kMyGuardEnd : battleAction::kEnemyGuardEnd;
}

}  // namespace

void BattleItems::useItem(ItemInfo info, Vec2 from) {
    const bool online = scene_.isNetworkBattle();
    // Sent before the kinds part ways, so the referee hears of a bomb too, although its effect on
    // the board is immediate.
    if (online) NetworkPlay::sendServerData(BattleMessage::itemUse(info));

    if (info.type == ItemKind::SpecialBomb) {
        scene_.board().specialMatchEffect(scene_.board().getBlock(3, 3));
    } else if (isAttackItem(info.type)) {
        playItemUseAction(info, from);
    } else if (!online) {
        // Online it waits for the referee's word, so that both screens apply it exactly once.
        info.isMine = true;
        applyToUser(info);
    }
}

void BattleItems::throwAtPlayer(const ItemInfo& info) {
    showItemWarning(scene_, info.type == ItemKind::Freeze && !scene_.isNetworkBattle());
    playItemUseAction(info, scene_.getCharacterCenterPoint(false));
}

void BattleItems::applyToUser(const ItemInfo& info) {
    switch (info.type) {
        case ItemKind::Heal:
            sound::play("sound/game/item/game_item_heal.mp3");
            useItemheal(info.isMine, info.value);
            break;
        case ItemKind::Mirror:
            sound::play(kMirrorSound);
            useItemMirror(info.isMine, info.value);
            break;
        case ItemKind::Shield:
            sound::play(kShieldSound);
            useItemShield(info.isMine);
            break;
        default: break;
    }
}

void BattleItems::receiveItemAnimation(ItemInfo info) {
    if (!isAttackItem(info.type)) return;
    // Turns the user's side into the target's. The opponent's freeze arrives with isMine = false,
    // becomes true and is thrown at the player; the player's own arrives as true and becomes
    // false.
    info.isMine = !info.isMine;
    if (info.reflected) sound::play("sound/game/item/game_item_mirror_effect.mp3");
    if (info.isMine) {
        throwAtPlayer(info);
    } else if (info.reflected) {
        // An item that the player used has been flying since the tap.
        playItemUseAction(info, scene_.getCharacterCenterPoint(true));
    }
}

void BattleItems::receiveUseItem(ItemInfo info) {
    if (isAttackItem(info.type)) {
        // Attack items need the target, so the side is flipped; the others act on their user and
        // keep it.
        info.isMine = !info.isMine;
        hitItem(info);
    } else {
        applyToUser(info);
    }
}

void BattleItems::playItemUseAction(const ItemInfo& info, Vec2 from) {
    const auto icon = Sprite::create(Block::getItemFileName({info.type, info.level}));
    if (!icon) return;
    scene_.board().createItemMoveAnimation(info, icon, from);
    // `info` is captured by value because the call comes 1.5 seconds later, when the caller's
    // reference may be gone.
    const auto land = [this, info] {
        if (!scene_.isNetworkBattle()) hitItem(info);
    };
    icon->runAction(act::sequence({act::delay(kFlightSeconds), act::call(land), act::removeSelf()}));
}

void BattleItems::hitItem(const ItemInfo& info) {
    if (info.isMine) scene_.notifyTutorial(TutorialTrigger::ItemLanded);
    // The state is read on impact, not at the throw, so a guard raised during the flight still
    // counts.
    switch (scene_.fighter(info.isMine).getState()) {
        case CharacterState::Normal: strike(info); break;
        case CharacterState::Mirror: reflect(info); break;
        case CharacterState::Shield:
            // Online, the referee's Defence message plays this sound.
            if (!scene_.isNetworkBattle()) playShieldBlockSound();
            break;
        case CharacterState::Finished: break;
    }
}

void BattleItems::playShieldBlockSound() {
    sound::play("sounds/shield_success.mp3");
}

void BattleItems::reflect(ItemInfo info) {
    info.reflected = true;
    if (scene_.isNetworkBattle()) {
        // Each client throws back only what hits its own mirror.
        if (info.isMine) NetworkPlay::sendServerData(BattleMessage::itemUse(info));
        return;
    }
    sound::play(kMirrorSound);
    // Taken before the flip, while `isMine` still names the mirror's owner; afterwards the icon
    // would start from the wrong fighter. If both sides hold mirrors, the item goes back and
    // forth, 1.5 seconds a flight, until it meets a fighter without one.
    const Vec2 mirror = scene_.getCharacterCenterPoint(info.isMine);
    info.isMine = !info.isMine;
    playItemUseAction(info, mirror);
}

void BattleItems::strike(const ItemInfo& info) {
    if (info.type == ItemKind::Smoke) {
        sound::play("sound/game/item/game_item_smoke_1.mp3");
        // `value` is a time in seconds for smoke and electric, but a number of blocks for freeze.
        info.isMine ? useEnemyItemSmoke(info.value) : useMyItemSmoke(info.value);
    } else if (info.type == ItemKind::Freeze) {
        sound::play("sound/game/item/game_item_freeze_start.mp3");
        info.isMine ? useEnemyItemFreeze(info.value) : useMyItemFreeze(info.value);
    } else {
        sound::play("sound/game/item/game_item_electric.mp3");
        info.isMine ? useEnemyItemElectric(info.value) : useMyItemElectric(info.value);
    }
}

void BattleItems::useMyItemSmoke(float seconds) {
    playSmokeEffect(scene_.skeleton(false), seconds);
    delayComputer(ItemKind::Smoke, seconds);
}

void BattleItems::useMyItemFreeze(float blocks) {
    playFreezeEffect(scene_.skeleton(false));
    delayComputer(ItemKind::Freeze, blocks);
}

void BattleItems::useMyItemElectric(float seconds) {
    playElectricEffect(scene_.skeleton(false), seconds);
    delayComputer(ItemKind::Electric, seconds);
}

void BattleItems::delayComputer(ItemKind kind, float value) {
    // Only an offline battle has a computer opponent to slow down.
    if (!scene_.isNetworkBattle()) scene_.enemyAi().pushBack(kind, value);
}

void BattleItems::useEnemyItemSmoke(float seconds) {
    playSmokeEffect(scene_.skeleton(true), seconds);
    showSmokeClouds(scene_, seconds);
}

void BattleItems::useEnemyItemFreeze(float blocks) {
    playFreezeEffect(scene_.skeleton(true));
    // The count is cut to a whole number: 3.9 freezes 3 blocks.
    for (Block* block : scene_.board().getRandomBlock(static_cast<int>(blocks))) block->freezeBlock();
}

void BattleItems::useEnemyItemElectric(float seconds) {
    playElectricEffect(scene_.skeleton(true), seconds);
    scene_.setBoardInput(false);
    showElectricLock(scene_, seconds);
    // Without this, an earlier hit would free the board too soon. With two hits of 3 seconds at 0
    // and 2, the first timer would fire at 3.2 instead of 5.2.
    scene_.stopActionsByTag(battleAction::kElectricEnd);
    const auto release = [this] { endMyItemElectric(); };
    // The extra 0.2 covers the lock's two fades of 0.1, so input returns as the picture vanishes.
    scene_.runAfter(seconds + 0.2F, release, battleAction::kElectricEnd);
}

void BattleItems::endMyItemElectric() {
    // In a tutorial, it is the script that hands the board back.
    if (scene_.getState() == GameState::Playing) scene_.setBoardInput(true);
    scene_.removeChildByTag(battleTag::kElectricLock);
}

void BattleItems::useItemheal(bool onLocal, float value) {
    playHealEffect(scene_.skeleton(onLocal));
    scene_.fighter(onLocal).healHealthPoint(value);
}

void BattleItems::useItemShield(bool onLocal) {
    sound::play(kShieldSound);
    // Must come before the picture: raiseGuard ends the old guard by removing whatever carries the
    // guard tag, which would include a new picture. useItemMirror keeps the same order.
    raiseGuard(onLocal, CharacterState::Shield, kShieldSeconds);
    playShieldEffect(scene_.skeleton(onLocal), onLocal, kShieldSeconds);
}

void BattleItems::useItemMirror(bool onLocal, float seconds) {
    sound::play(kMirrorSound);
    raiseGuard(onLocal, CharacterState::Mirror, seconds);
    playMirrorEffect(scene_.skeleton(onLocal), onLocal, seconds);
}

void BattleItems::raiseGuard(bool onLocal, CharacterState guard, float seconds) {
    // The old timer would otherwise cut the new guard short: a 5-second mirror raised at 0 would
    // end at 5 a shield raised at 4, which is due to last until 7.
    scene_.stopActionsByTag(guardEndAction(onLocal));
    endGuard(onLocal);
    Character& fighter = scene_.fighter(onLocal);
    if (fighter.getState() != CharacterState::Finished) fighter.setState(guard);
    const auto lower = [this, onLocal] { endGuard(onLocal); };
    scene_.runAfter(seconds, lower, guardEndAction(onLocal));
}

void BattleItems::endGuard(bool onLocal) {
    removeGuardEffect(scene_.skeleton(onLocal));
    Character& fighter = scene_.fighter(onLocal);
    // Finished is final; a timer that runs out after the end must not put the fighter back to
    // Normal.
    if (fighter.getState() != CharacterState::Finished) fighter.setState(CharacterState::Normal);
}
