#pragma once

#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "battle/fighter/Damage.h"
#include "battle/fighter/FighterListener.h"
#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {
class SkeletonNode;
}

class Avatar;
class UserInfo;
struct AiLevel;

enum class CharacterState {
    Normal,
    Shield,
    Mirror,
    /// The fight is decided: no more poses, and no more blows.
    Finished,
};

/// One fighter: its numbers, its dressed skeleton, and the choreography of attacks and hits. An attack queues its
/// damage and plays an animation; the start of that animation makes the opponent take the hit.
/// Other screens use it only to show an avatar.
class Character : public engine::Object {
public:
    /// An empty fighter, to be dressed with setAvatar.
    Character();
    /// `scene` is null for a viewer.
    Character(FighterListener* scene, const UserInfo& record, bool isLeft);
    ~Character() override;

    // The skeleton.

    /// A new skeleton in that avatar, in its weapon's pose.
    static engine::Ref<engine::SkeletonNode> createSkeletonNode(const Avatar& avatar);
    engine::Ref<engine::SkeletonNode> getSampleSkeletonNode() const;
    /// The fighter's own skeleton, placed for the battle's background layer; built on the first call.
    const engine::Ref<engine::SkeletonNode>& getSkeletonNode();

    Avatar* getAvatar() const { return avatar_.get(); }
    void setAvatar(engine::Ref<Avatar> avatar);
    CharacterState getState() const { return state_; }
    void setState(CharacterState state) { state_ = state; }
    Character* getEnemyChatacter() const { return opponent_.get(); }
    void setEnemyCharanter(Character* opponent) { opponent_ = opponent; }

    // Numbers.

    /// All zeros for a level that the server's table lacks.
    static AiLevel getAILevel(int level);

    int getHealthPoint() const { return static_cast<int>(healthPoint_); }
    int getMaxHealthPoint() const { return static_cast<int>(stats_.maxHealthPoint); }
    int getHealthPointToPercent() const;
    void setHealthPoint(float health) { healthPoint_ = health; }
    void healHealthPoint(float amount);
    void setPower(float power) { stats_.power = power; }

    float getComboDamage() const { return stats_.comboDamage; }
    float getSpecialDamage() const { return stats_.specialDamage; }
    float getPotionRecoveryUp() const { return stats_.potionRecoveryUp; }
    float getSomkeUp() const { return stats_.somkeUp; }
    float getElrectricUp() const { return stats_.elrectricUp; }
    float getFreezeUp() const { return stats_.freezeUp; }
    float getMirrorUp() const { return stats_.mirrorUp; }
    float getShieldUp() const { return stats_.shieldUp; }
    float getSomkeDown() const { return stats_.somkeDown; }
    float getElrectricDown() const { return stats_.elrectricDown; }
    float getFreezeDown() const { return stats_.freezeDown; }
    float getElectricActionRate() const { return stats_.electricActionRate; }
    float getSmogActionRate() const { return stats_.smogActionRate; }
    float getFreezeActionRate() const { return stats_.freezeActionRate; }

    /// The value of an item that this fighter uses; see ItemInfo.
    float getItemDuration(ItemKind type, int level) const;
    /// The damage of each hit of one attack, out of `count` in a row.
    std::vector<float> getNetWorkAttackPower(bool special, int combo, float count) const;
    std::vector<SpecialAttackInfo> getSpecialAttackPower(std::string_view weapon, int combo, float scale) const;
    SpecialAttackInfo createSpecialAttackInfo(int frame, float share, int combo, float scale) const;
    /// The hit list of a special attack's battle message.
    std::string getSpecialAttackTiming(std::string_view weapon, int combo, float count) const;
    /// Without its skin.
    std::string getWeaponName() const;

    // Attacking.

    /// In a network battle it only plays the animation, at `timeScale`; the referee deals the damage.
    void playAttack(bool special, int combo, int count = 1, float timeScale = 1);
    /// The hits that this fighter has queued and not yet delivered.
    int getAttackCount() const { return static_cast<int>(attackPowerQueue_.size()); }
    float getListFrontPower() const { return attackPowerQueue_.empty() ? 0 : attackPowerQueue_.front(); }
    /// The battle forwards these two for this fighter's own skeleton.
    void OnAnimationStart(std::string_view name);
    void OnAnimationFinish(std::string_view name);
    /// To be called in every frame: returns to the pose after any other animation.
    void update();
    /// Plays the finish move `name` ("finish_club") with the opponent as its victim.
    void playFinishAnimaion(std::string_view name);

    // Being hit.

    /// Takes the opponent's next queued damage.
    void playHit(std::string_view animationName);
    void playSpecialAttack(const std::vector<SpecialAttackInfo>& hits);
    void playHitNetwork(bool critical, int damage);
    void damege(int damage, bool critical);
    void playHitSound() const;
    void createHitEffect();
    /// `type` is 0 to 3.
    void playHitEffect(int type);
    /// The last step of a hit, run on the skeleton.
    virtual engine::Action CreateHitMotionAction(bool special) const;

    // Animation names.

    static std::string getAction() { return "action_default_1"; }
    /// The pose for the present health.
    std::string getDefalutPose() const;
    void setDefalutPose();
    void addDefalutPose();

    static bool isAttackAnimation(std::string_view name) { return name.starts_with("attack"); }
    static bool isPoseAnimation(std::string_view name) { return name.starts_with("pose"); }
    static bool isSpecialAttackAnimation(std::string_view name) { return name.starts_with("attack_special"); }
    static bool isSpecialAttackVictimAnimation(std::string_view name) {
        return name.starts_with("attack_special_victim");
    }
    static bool isFinishAnimation(std::string_view name) { return name.starts_with("finish"); }

    static std::string getSetCharacterSoundFilePath();
    /// A weapon of group 0 (the weakest) to 3, or of any group.
    static std::string getRandomWeapon(int group);
    static void playSoundActtack();

private:
    bool isNetworkBattle() const;
    bool areBothAlive() const;
    const FighterStats& opponentStats() const;
    /// Whether the fighter is standing in a pose; if so it takes on the attacker's pace.
    bool followAttackerIfPosing();
    void attackHit(const std::string& animationName);

    engine::Weak<FighterListener> scene_;
    engine::Weak<Character> opponent_;
    engine::Ref<Avatar> avatar_;
    engine::Ref<engine::SkeletonNode> skeleton_;
    bool isLeft_ = true;
    CharacterState state_ = CharacterState::Normal;
    FighterStats stats_;
    float healthPoint_ = 0;
    std::queue<float> attackPowerQueue_;
    std::vector<std::string> attackAnimationList_;
    std::vector<std::string> specialAnimationList_;
};
