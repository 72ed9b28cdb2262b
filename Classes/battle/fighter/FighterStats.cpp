#include "battle/fighter/FighterStats.h"

#include "core/equipment/Avatar.h"

namespace {

constexpr float kBaseHealth = 4000;
constexpr float kBasePower = 100;

/// The sum to which a skill of this type adds, or null.
float FighterStats::*sumFor(SkillType type) {
    switch (type) {
        case SkillType::ElectricUp: return &FighterStats::elrectricUp;
        case SkillType::FreezeUp: return &FighterStats::freezeUp;
        case SkillType::SmokeUp: return &FighterStats::somkeUp;
        case SkillType::PotionRecoveryUp: return &FighterStats::potionRecoveryUp;
        case SkillType::ShieldUp: return &FighterStats::shieldUp;
        case SkillType::MirrorUp: return &FighterStats::mirrorUp;
        case SkillType::ElectricDown: return &FighterStats::elrectricDown;
        case SkillType::FreezeDown: return &FighterStats::freezeDown;
        case SkillType::SmokeDown: return &FighterStats::somkeDown;
        case SkillType::SmokeActionRate: return &FighterStats::smogActionRate;
        case SkillType::ElectricActionRate: return &FighterStats::electricActionRate;
        case SkillType::FreezeActionRate: return &FighterStats::freezeActionRate;
        case SkillType::ComboDamage: return &FighterStats::comboDamage;
        case SkillType::SpecialDamage: return &FighterStats::specialDamage;
        default: return nullptr;
    }
}

}  // namespace

FighterStats FighterStats::of(const Avatar& avatar, float baseDefence) {
    FighterStats stats{.maxHealthPoint = (avatar.getTotalHealth() / 100 + 1) * kBaseHealth,
                       .power = (avatar.getTotalAttack() / 100 + 1) * kBasePower,
                       .defence = baseDefence + avatar.getTotalDefence()};
    for (const SkillInfo& skill : avatar.getTotalSkill()) {
        if (const auto sum = sumFor(skill.type)) stats.*sum += skill.value;
    }
    return stats;
}
