/*
 * Stages the two fighters at the foot of the arcade screen. The constructor builds everything
 * once, with the opponent hidden behind a silhouette; later calls only redress, show or hide him.
 * For a boss, showOpponent() has to come before revealBoss(), since it makes him visible and
 * stores the weapon name that the delayed greeting uses.
 */
#include "lobby/arcade/FaceOff.h"

#include "battle/fighter/Character.h"
#include "lobby/arcade/ArcadeLook.h"
#include "lobby/equipment/SetEntries.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr float kFighterScale = 0.92F;
constexpr float kPlayerX = 130;
constexpr float kOpponentX = 590;
constexpr int kMessageTag = 1000;
constexpr float kRevealAt = 4.5F;
constexpr float kGreetingMix = 0.5F;

/// Whatever stands in the left half comes from the left.
Node& walkIn(Node& node, float distance) {
    // The sign of the offset follows the node's x, so the node must have its final position before
    // it gets here.
    slideIn(node, {node.position().x < kScreenCenter.x ? -distance : distance, 0}, 1, 0.8F, ease::backOut);
    return node;
}

Node& addPedestal(Node& screen, float x) {
    return walkIn(
        addSprite(screen, "ui_main_scene/zombie_phase.png", {.at = {x, 0}, .anchor = anchor::kBottom, .z = kPedestalZ}),
        500);
}

Ref<SkeletonNode> addFighter(Node& screen, const Avatar& avatar, float x) {
    auto fighter = Character::createSkeletonNode(avatar);
    walkIn(addNode(screen, fighter, {.at = {x, 200}, .z = kFighterZ, .scale = kFighterScale}), 600);
    return fighter;
}

}  // namespace

FaceOff::FaceOff(Node& screen, const Avatar& player) {
    addPedestal(screen, kPlayerX);
    addFighter(screen, player, kPlayerX);

    // The bubble is a child of the opponent's pedestal, so it walks in with it and its position is
    // relative to it.
    bubble_ = &addSprite(addPedestal(screen, kOpponentX), picture("message_bubble"),
                         {.at = {-100, 550}, .anchor = anchor::kBottomLeft});
    addLabel(*bubble_, LocalizedString("TEXT_CHARACTER_MESSAGE_2", "Have a nice day"),
             {.at = {45, 120}, .anchor = anchor::kTopLeft, .tag = kMessageTag, .color = kBlack, .box = {190, 104}});
    silhouette_ = &walkIn(
        addSprite(screen, picture("arcade_character_select_silhouette"), {.at = {540, 395}, .z = kSilhouetteZ}), 500);
    // The player's avatar only serves to build a skeleton; showOpponent() replaces the parts
    // before he is seen.
    opponent_ = addFighter(screen, player, kOpponentX);
    // The negative scale mirrors him, so that he faces the player.
    opponent_->setScaleX(-kFighterScale);
    hideOpponent();
}

void FaceOff::showOpponent(const Avatar& avatar) {
    weaponName_ = avatar.getPartName(AvatarPartType::Weapon);
    Avatar::setAvatarParts(*opponent_, avatar, 0);
    opponent_->setVisible(true);
    bubble_->setVisible(true);
    silhouette_->setVisible(false);
}

void FaceOff::hideOpponent() {
    opponent_->setVisible(false);
    bubble_->setVisible(false);
}

void FaceOff::revealBoss() {
    silhouette_->setVisible(true);
    silhouette_->runAction(act::sequence({act::delay(kRevealAt), act::fadeOut(1)}));
    // He is made transparent, not invisible: the fade needs a visible node, and
    // animationEnemyAction() takes invisibility to mean that the player has moved on. Shadow and
    // boss cross-fade from 4.5 to 5.5 seconds, the greeting starts at 5.5 and the weapon follows
    // at 6.
    opponent_->setOpacity(0);
    opponent_->runAction(
        act::sequence({act::delay(kRevealAt), act::fadeIn(1), act::call([this] { animationEnemyAction(); }),
                       act::delay(0.5F), act::call([this] { runWeaponAction(); })}));
}

void FaceOff::animationEnemyAction() {
    // The player may have turned to another chapter meanwhile.
    if (!opponent_->isVisible()) return;
    bubble_->setVisible(true);
    const std::string pose = "pose_" + weaponName_;
    // The blend is set before either animation starts, so that the greeting passes smoothly into
    // the pose queued behind it. The pose is named after the weapon, so a club needs "pose_club".
    opponent_->setMix(Character::getAction(), pose, kGreetingMix);
    opponent_->setAnimation(Character::getAction(), false);
    opponent_->addAnimation(pose, true);
}

void FaceOff::runWeaponAction() {
    Avatar::setCharacterWeapons(*opponent_, weaponName_, false);
}

void FaceOff::itemSetting(const AvatarParts& part) {
    // A single part covers its own slot, while a set covers all four.
    const auto covers = [&](AvatarPartType type) { return part.getType() == type || isSet(part); };
    if (covers(AvatarPartType::Head)) Avatar::setCharacterHead(*opponent_, part.getName());
    if (covers(AvatarPartType::Body)) Avatar::setCharacterUpper(*opponent_, part.getName());
    if (covers(AvatarPartType::Leg)) Avatar::setCharacterLower(*opponent_, part.getName());
    // A set carries its weapon under a separate name. If it has none, the opponent keeps the
    // weapon he holds.
    const std::string& weapon = isSet(part) ? part.getSetWeaponName() : part.getName();
    if (covers(AvatarPartType::Weapon) && weapon != kNoSetWeapon) Avatar::setCharacterWeapons(*opponent_, weapon);
}
