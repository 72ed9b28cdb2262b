/*
 * Builds a fighter's numbers from its avatar. Health and power start from fixed bases and are
 * raised by the equipment's percentages, defence is a plain sum, and the skills are then added
 * through a table that ties each skill type to the field it feeds.
 */
#include "battle/fighter/FighterStats.h"

#include "core/equipment/Avatar.h"

namespace {

constexpr float kBaseHealth = 4000;
constexpr float kBasePower = 100;

// A skill type without a row here is skipped by FighterStats::of and has no effect on the numbers.
constexpr std::pair<SkillType, float FighterStats::*> kSkillStats[]{
    {SkillType::ElectricUp, &FighterStats::elrectricUp},
    {SkillType::FreezeUp, &FighterStats::freezeUp},
    {SkillType::SmokeUp, &FighterStats::somkeUp},
    {SkillType::PotionRecoveryUp, &FighterStats::potionRecoveryUp},
    {SkillType::ShieldUp, &FighterStats::shieldUp},
    {SkillType::MirrorUp, &FighterStats::mirrorUp},
    {SkillType::ElectricDown, &FighterStats::elrectricDown},
    {SkillType::FreezeDown, &FighterStats::freezeDown},
    {SkillType::SmokeDown, &FighterStats::somkeDown},
    {SkillType::SmokeActionRate, &FighterStats::smogActionRate},
    {SkillType::ElectricActionRate, &FighterStats::electricActionRate},
    {SkillType::FreezeActionRate, &FighterStats::freezeActionRate},
    {SkillType::ComboDamage, &FighterStats::comboDamage},
    {SkillType::SpecialDamage, &FighterStats::specialDamage},
};

/// Multiplied out first, so that whole percentages give whole numbers.
float raisedBy(float percent, float base) {
    return base + base * percent / 100;
}

}  // namespace

FighterStats FighterStats::of(const Avatar& avatar, float baseDefence) {
    // A total attack of 15 gives 100 + 100 * 15 / 100 = 115. The fields not named here start at
    // zero, which the sums below rely on.
    FighterStats stats{.maxHealthPoint = raisedBy(avatar.getTotalHealth(), kBaseHealth),
                       .power = raisedBy(avatar.getTotalAttack(), kBasePower),
                       .defence = baseDefence + avatar.getTotalDefence()};
    for (const SkillInfo& skill : avatar.getTotalSkill()) {
        for (const auto& [type, stat] : kSkillStats) {
            // Adds instead of assigning, so the same skill on several pieces of equipment stacks.
            if (skill.type == type) stats.*stat += skill.value;
        }
    }
    return stats;
}
