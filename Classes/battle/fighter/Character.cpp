/*
 * Keeps one fighter's stats, health and skeleton, and carries hits between two fighters linked
 * through opponent_. In a local battle playAttack queues damage and animations; an attack
 * animation that starts sets off one or more hits on the opponent, and each hit shortly after
 * takes one damage off the attacker's queue and lowers the victim's health. The queue therefore
 * stays in step only while every damage has its matching hit. In a network battle playAttack only
 * animates, and damage arrives through playHitNetwork. The skeleton is built on first use.
 */
#include "battle/fighter/Character.h"

#include <algorithm>
#include <span>

#include "battle/fighter/HitFeedback.h"
#include "core/equipment/Avatar.h"
#include "core/player/UserInfo.h"
#include "core/random/Random.h"
#include "core/sound/SoundManager.h"
#include "core/tables/SystemData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;

namespace {

constexpr float kScale = 0.9F;
/// Of the left fighter, from the middle of the background.
constexpr Vec2 kStandsAt{-210, -223};
constexpr float kMix = 0.2F;
constexpr float kOpeningMix = 0.5F;
constexpr float kHitDelay = 0.01F;
/// A backlog of hits speeds the attacker up by this much each.
constexpr float kHastePerHit = 0.1F;
constexpr std::string_view kHitAnimations[]{"hit_1", "hit_2", "hit_3"};
constexpr std::string_view kFinishPrefix = "finish_";

template <class List>
const auto& anyOf(const List& list) {
    return list[Random::below(static_cast<int>(std::size(list)))];
}

}  // namespace

Character::Character() = default;

Character::Character(FighterListener* scene, const UserInfo& record, bool isLeft)
    : scene_(scene), avatar_(record.getAvatar()), isLeft_(isLeft) {
    if (scene == nullptr) log("character init, layer NULL");
    // The stats are worked out from the avatar just below, so a missing one is replaced first.
    if (!avatar_) avatar_ = makeRef<Avatar>();
    const StatusInfo& status = record.getUserStatusInfo();
    stats_ = FighterStats::of(*avatar_, status.defence);
    healthPoint_ = stats_.maxHealthPoint;
    log(" 아바타 능력치 {:f}:{:f}:{:f} \n {:f}:{:f}:{:f}", status.health, avatar_->getTotalHealth(), healthPoint_,
        status.attack, avatar_->getTotalAttack(), stats_.power);
}

Character::~Character() = default;

void Character::setAvatar(Ref<Avatar> avatar) {
    avatar_ = std::move(avatar);
}

Ref<SkeletonNode> Character::createSkeletonNode(const Avatar& avatar) {
    using Part = AvatarPartType;
    log("createSkeletonNode : {} / {} / {} / {}", avatar.getPartName(Part::Head), avatar.getPartName(Part::Body),
        avatar.getPartName(Part::Leg), avatar.getPartName(Part::Weapon));
    auto skeleton = SkeletonNode::create("spine/zombie.json", "spine/zombie.atlas");
    if (skeleton) Avatar::setAvatarParts(*skeleton, avatar, avatar.getWingSeq());
    return skeleton;
}

Ref<SkeletonNode> Character::getSampleSkeletonNode() const {
    return avatar_ ? createSkeletonNode(*avatar_) : nullptr;
}

const Ref<SkeletonNode>& Character::getSkeletonNode() {
    // The setup below runs once per skeleton; a second pass would enter the animations into their
    // lists again. After a failed load skeleton_ stays null and the next call tries anew.
    if (skeleton_) return skeleton_;
    skeleton_ = getSampleSkeletonNode();
    if (!skeleton_) return skeleton_;

    const std::string defaultPose = "pose_" + getWeaponName();
    const auto mixWithPose = [&](std::string_view animation) {
        skeleton_->setMix(animation, defaultPose, kMix);
        skeleton_->setMix(defaultPose, animation, kMix);
    };
    // playAttack picks from these two lists; the mixes blend each attack into the weapon's pose
    // and back.
    for (const std::string& animation : avatar_->getAnimationList()) {
        (isSpecialAttackAnimation(animation) ? specialAnimationList_ : attackAnimationList_).push_back(animation);
        mixWithPose(animation);
    }
    for (const std::string_view animation : kHitAnimations) mixWithPose(animation);
    skeleton_->setMix(getAction(), defaultPose, kOpeningMix);
    skeleton_->setMix("appear_left", defaultPose, kMix);

    const float facing = isLeft_ ? 1 : -1;
    // A negative x scale mirrors the right fighter, and the same factor moves it from x -210 to
    // 210.
    skeleton_->setScale(kScale * facing, kScale);
    skeleton_->setPosition({kStandsAt.x * facing, kStandsAt.y});
    return skeleton_;
}

AiLevel Character::getAILevel(int level) {
    return SystemData::getInstance().getAILevel(level);
}

int Character::getHealthPointToPercent() const {
    // The cast cuts off the fraction: 1 of 300 points gives 0, so 0 percent does not mean dead.
    // The test for a maximum above 0 keeps the division from a zero divisor.
    return stats_.maxHealthPoint > 0 ? static_cast<int>(healthPoint_ / stats_.maxHealthPoint * 100) : 0;
}

void Character::healHealthPoint(float amount) {
    healthPoint_ = std::min(healthPoint_ + amount, stats_.maxHealthPoint);
    log("HEAL!!!!!!! : {}", static_cast<int>(amount));
}

float Character::getItemDuration(ItemKind type, int level) const {
    const float strength = itemStrength(type, level, stats_, opponentStats());
    log("itemName : {} duration : {:f}", static_cast<int>(type), strength);
    return strength;
}

std::vector<float> Character::getNetWorkAttackPower(bool special, int combo, float count) const {
    // A plain attack is a single damage; a special one has a damage for each hit of the weapon, in
    // the order of the hits.
    if (!special) return {normalDamage(stats_, opponentStats(), combo, attackScale(count))};
    std::vector<float> damages;
    for (const SpecialAttackInfo& hit : getSpecialAttackPower(getWeaponName(), combo, attackScale(count))) {
        damages.push_back(static_cast<float>(hit.damage));
    }
    return damages;
}

std::vector<SpecialAttackInfo> Character::getSpecialAttackPower(std::string_view weapon, int combo, float scale) const {
    std::vector<SpecialAttackInfo> hits;
    for (const WeaponHit hit : specialHitsOf(weapon)) {
        hits.push_back(createSpecialAttackInfo(hit.frame, hit.share, combo, scale));
    }
    return hits;
}

SpecialAttackInfo Character::createSpecialAttackInfo(int frame, float share, int combo, float scale) const {
    return specialHit(stats_, opponentStats(), {frame, share}, combo, scale);
}

std::string Character::getSpecialAttackTiming(std::string_view weapon, int combo, float count) const {
    return formatSpecialAttackTiming(getSpecialAttackPower(weapon, combo, attackScale(count)));
}

std::string Character::getWeaponName() const {
    return avatar_ ? avatar_->getPartName(AvatarPartType::Weapon) : "";
}

void Character::playAttack(bool special, int combo, int count, float timeScale) {
    SkeletonNode& skeleton = *getSkeletonNode();
    const auto& animations = special ? specialAnimationList_ : attackAnimationList_;
    // Nothing is queued without an animation, because no start would ever call for the damage.
    if (animations.empty()) return;

    const std::vector<float> damages = getNetWorkAttackPower(special, combo, static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
        if (!isNetworkBattle()) {
            for (const float damage : damages) attackPowerQueue_.push(damage);
        }
        // With an attack count of 1 the animation replaces what is playing at once; with a higher
        // one it lines up behind the others, so that each gets its own start.
        if (isNetworkBattle() || getAttackCount() == 1) {
            skeleton.setAnimation(anyOf(animations), false);
        } else {
            skeleton.addAnimation(anyOf(animations), false);
        }
    }
    // An attack count of 3 gives 1 + 0.1 * 2 = 1.2 times the normal speed.
    skeleton.setTimeScale(isNetworkBattle() ? timeScale : 1 + kHastePerHit * static_cast<float>(getAttackCount() - 1));
}

void Character::OnAnimationStart(std::string_view name) {
    if (state_ == CharacterState::Finished || isNetworkBattle() || !opponent_ || !isAttackAnimation(name)) return;
    if (!isSpecialAttackAnimation(name)) {
        opponent_->playHit(name);
    } else if (!isSpecialAttackVictimAnimation(name)) {
        // Combo and scale of 1 do not weaken the blow: playSpecialAttack reads only the times of
        // these hits, and the damage comes from the queue that playAttack filled.
        opponent_->playSpecialAttack(getSpecialAttackPower(getWeaponName(), 1, 1));
    }
}

void Character::OnAnimationFinish(std::string_view name) {
    if (!isAttackAnimation(name) || isSpecialAttackAnimation(name) || isNetworkBattle()) return;
    if (getAttackCount() > 0 || !opponent_ || opponent_->getHealthPoint() <= 0) return;
    getSkeletonNode()->setTimeScale(1);
    // The opponent may still run at the speed that followAttackerIfPosing copied from this
    // fighter. It is reset too, unless attacks of its own are waiting and set its pace.
    if (opponent_->getAttackCount() == 0) opponent_->getSkeletonNode()->setTimeScale(1);
}

void Character::update() {
    if (state_ == CharacterState::Finished || !areBothAlive() || !skeleton_) return;
    const AnimationState& track = skeleton_->state();
    // Goes back to the pose once the last animation is over and none is queued; after a finish
    // animation no pose follows.
    if (track.isComplete() && track.queueLength() == 0 && !isFinishAnimation(track.name())) addDefalutPose();
}

void Character::playFinishAnimaion(std::string_view name) {
    // The prefix is optional: "finish_x" and "x" both play finish_attacker_x and finish_victim_x.
    if (name.starts_with(kFinishPrefix)) name.remove_prefix(kFinishPrefix.size());
    const auto play = [name](Character& fighter, std::string_view role) {
        SkeletonNode& skeleton = *fighter.getSkeletonNode();
        skeleton.clearAnimation();
        skeleton.setAnimation(fmt::format("finish_{}_{}", role, name), false);
        skeleton.setTimeScale(1);
    };
    play(*this, "attacker");
    if (opponent_) play(*opponent_, "victim");
}

void Character::playHit(std::string_view animationName) {
    if (!areBothAlive()) return;
    followAttackerIfPosing();
    // The name is copied into a string because the call runs after the delay, when the view's text
    // may be gone.
    const auto land = guarded(this, [this, name = std::string(animationName)] {
        createHitEffect();
        attackHit(name);
    });
    getSkeletonNode()->runAction(act::sequence(
        {act::delay(kHitDelay), act::call(land), CreateHitMotionAction(isSpecialAttackAnimation(animationName))}));
}

void Character::attackHit(const std::string& animationName) {
    // The damage lies in the attacker's queue, not in this fighter's own.
    if (!opponent_ || opponent_->attackPowerQueue_.empty()) return;
    const float damage = opponent_->getListFrontPower();
    opponent_->attackPowerQueue_.pop();
    log("attackHit : {:f} / {}", damage, animationName);
    damege(static_cast<int>(damage), isSpecialAttackAnimation(animationName));
}

void Character::playSpecialAttack(const std::vector<SpecialAttackInfo>& hits) {
    if (!opponent_) return;
    const auto hitNow = guarded(this, [this, name = "attack_special_" + opponent_->getWeaponName()] { playHit(name); });
    // `time` is in milliseconds: 350 becomes 0.35 s. Each hit goes through playHit and so takes
    // one damage off the queue.
    for (const SpecialAttackInfo& hit : hits) getSkeletonNode()->runAfter(static_cast<float>(hit.time) / 1000, hitNow);
}

void Character::playHitNetwork(bool critical, int damage) {
    if (!areBothAlive()) return;
    // The hit is acted out only from the pose, so that an attack under way is not cut off; the
    // damage counts either way.
    if (followAttackerIfPosing()) skeleton_->setAnimation(anyOf(kHitAnimations), false);
    createHitEffect();
    log("attackHitNetwork : {} / {}", static_cast<int>(critical), damage);
    damege(damage, critical);
}

void Character::damege(int damage, bool critical) {
    playHitSound();
    // A negative damage would otherwise heal.
    damage = std::max(damage, 0);
    const int remaining = getHealthPoint() - damage;
    log("공격 히트 ({} - {} = {}) / {}", getHealthPoint(), damage, remaining, getMaxHealthPoint());
    // 30 points less 45 leave 0, yet showDamage below still gets the full 45.
    healthPoint_ = static_cast<float>(std::max(remaining, 0));
    showDamage(*getSkeletonNode(), isLeft_, damage, critical);
}

void Character::playHitSound() const {
    playWeaponSound(opponent_ ? opponent_->getWeaponName() : "");
}

void Character::createHitEffect() {
    playHitEffect(Random::below(kHitEffectCount));
}

void Character::playHitEffect(int type) {
    playHitSplash(*getSkeletonNode(), type);
}

Action Character::CreateHitMotionAction(bool /*special*/) const {
    return {};
}

std::string Character::getDefalutPose() const {
    const int percent = getHealthPointToPercent();
    // The percentage is already cut to a whole number, so 60.9 counts as 60 and loses the weapon's
    // pose; the next change comes at 20.
    if (percent > 60) return "pose_" + getWeaponName();
    return percent > 20 ? "pose_hp_60_default" : "pose_hp_20_default";
}

void Character::setDefalutPose() {
    getSkeletonNode()->setAnimation(getDefalutPose(), true);
}

void Character::addDefalutPose() {
    getSkeletonNode()->addAnimation(getDefalutPose(), true);
}

std::string Character::getSetCharacterSoundFilePath() {
    return Random::below(2) == 0 ? "sound/character/appear_soldier.mp3" : "sound/character/appear_barbarian.mp3";
}

std::string Character::getRandomWeapon(int group) {
    constexpr std::size_t kGroupSize = 4;
    static constexpr std::string_view kWeapons[]{"knife",    "lumber",     "toyhammer", "kitchenknife", "bat",
                                                 "scimitar", "spear",      "ax",        "magicbong",    "glove",
                                                 "club",     "ninjaspear", "sod",       "side",         "saw"};
    std::span<const std::string_view> weapons = kWeapons;
    if (group >= 0 && group <= 3) {
        // Group 3 starts at index 12, where only three of the 15 names are left, hence the min
        // below. A group outside 0 to 3 draws from all of them.
        weapons = weapons.subspan(group * kGroupSize);
        weapons = weapons.first(std::min(kGroupSize, weapons.size()));
    }
    return std::string(anyOf(weapons));
}

void Character::playSoundActtack() {
    SoundManager::getInstance().playEffect("sound/game/weapon/hit_1.mp3");
}

bool Character::isNetworkBattle() const {
    return scene_ && scene_->getGameMode() == GameMode::Network;
}

bool Character::areBothAlive() const {
    return getHealthPoint() > 0 && opponent_ && opponent_->getHealthPoint() > 0;
}

const FighterStats& Character::opponentStats() const {
    // Static, because the function returns a reference to it.
    static constexpr FighterStats kNobody;
    return opponent_ ? opponent_->stats_ : kNobody;
}

bool Character::followAttackerIfPosing() {
    if (!isPoseAnimation(getSkeletonNode()->state().name())) return false;
    // opponent_ is used unchecked: both callers have passed areBothAlive, which is false without
    // an opponent. Taking over its speed keeps this fighter in step with a hurried attacker.
    skeleton_->setTimeScale(opponent_->getSkeletonNode()->timeScale());
    return true;
}
