/*
 * Turns the numbers of two fighters into damage and item values. The functions keep no state: they
 * read their arguments and the constant tables here. A special attack is worked out hit by hit:
 * specialHitsOf finds the weapon's hit list, specialHit prices one entry of it on top of
 * normalDamage, and formatSpecialAttackTiming writes the finished hits as text.
 */
#include "battle/fighter/Damage.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int kFramesPerSecond = 30;
constexpr float kBonusPerCombo = 0.025F;
constexpr float kSpecialFactor = 2;

// In each of these lists the shares add up to 1 and the frames rise. Shares with another sum would
// change the worth of the whole attack, and frames out of order would give negative gaps in
// formatSpecialAttackTiming.
constexpr WeaponHit kClub[]{{22, 0.25}, {39, 0.25}, {49, 0.5}};
constexpr WeaponHit kNinjaSpear[]{{6, 0.1},  {9, 0.1},  {12, 0.1}, {15, 0.1}, {17, 0.1},
                                  {21, 0.1}, {26, 0.1}, {31, 0.1}, {57, 0.2}};
constexpr WeaponHit kGlove[]{{7, 0.05},  {11, 0.05}, {13, 0.05}, {16, 0.05}, {21, 0.05},
                             {23, 0.05}, {25, 0.05}, {28, 0.05}, {30, 0.05}, {49, 0.55}};
constexpr WeaponHit kKnife[]{{15, 0.5}, {38, 0.5}};
constexpr WeaponHit kLumber[]{{15, 0.25}, {29, 0.25}, {34, 0.5}};
constexpr WeaponHit kKitchenKnife[]{{8, 0.3}, {32, 0.7}};
constexpr WeaponHit kSod[]{{23, 0.4}, {34, 0.3}, {51, 0.3}};
constexpr WeaponHit kSpear[]{{5, 0.1}, {10, 0.1}, {14, 0.1}, {18, 0.1}, {22, 0.1}, {26, 0.1}, {55, 0.4}};
constexpr WeaponHit kBat[]{{30, 1}};
constexpr WeaponHit kAx[]{{6, 0.2}, {18, 0.2}, {40, 0.6}};
constexpr WeaponHit kSide[]{{6, 0.3}, {49, 0.7}};
constexpr WeaponHit kScimitar[]{{14, 0.25}, {28, 0.25}, {41, 0.25}, {48, 0.25}};
constexpr WeaponHit kSaw[]{{29, 0.5}, {50, 0.5}};
constexpr WeaponHit kMagicBong[]{{56, 1}};
constexpr WeaponHit kIronman[]{{20, 0.2}, {28, 0.2}, {36, 0.2}, {42, 0.2}, {51, 0.2}};
constexpr WeaponHit kBareHands[]{{41, 0.25}, {46, 0.25}, {50, 0.25}, {54, 0.25}};

struct WeaponSpecial {
    std::string_view weapon;
    std::span<const WeaponHit> hits;
};

constexpr WeaponSpecial kSpecials[]{
    {"club", kClub},       {"ninjaspear", kNinjaSpear},
    {"glove", kGlove},     {"knife", kKnife},
    {"lumber", kLumber},   {"kitchenknife", kKitchenKnife},
    {"sod", kSod},         {"spear", kSpear},
    {"bat", kBat},         {"ax", kAx},
    {"side", kSide},       {"scimitar", kScimitar},
    {"saw", kSaw},         {"magicbong", kMagicBong},
    {"ironman", kIronman}, {"toyhammer", kClub},
    {"none", kBareHands},
};

}  // namespace

std::span<const WeaponHit> specialHitsOf(std::string_view weapon) {
    for (const WeaponSpecial& special : kSpecials) {
        if (special.weapon == weapon) return special.hits;
    }
    return {};
}

// Comes to 1/3 + 1/count, so a longer row is worth more in all but less per attack: 3 attacks
// count 2/3 each, 2 together. For a single attack the formula would give 4/3, hence the separate
// case, which also keeps a zero count out of the division.
float attackScale(float count) {
    return count <= 1 ? 1 : (1 / count) * (count / 3 + 1);
}

float normalDamage(const FighterStats& attacker, const FighterStats& victim, int combo, float scale) {
    // The first attack of a combo earns no bonus. At combo 5 without the skill the factor is 1 + 4
    // * 1 * 0.025 = 1.1.
    const float comboFactor = 1 + static_cast<float>(combo - 1) * (attacker.comboDamage + 1) * kBonusPerCombo;
    return std::max(attacker.power - victim.defence, 0.0F) * std::max(comboFactor, 0.0F) * scale;
}

SpecialAttackInfo specialHit(const FighterStats& attacker, const FighterStats& victim, WeaponHit hit, int combo,
                             float scale) {
    const float whole = normalDamage(attacker, victim, combo, 1) * kSpecialFactor * (attacker.specialDamage + 1);
    // Multiplying first keeps the milliseconds: frame 22 gives 22000 / 30 = 733. The damage of
    // each hit is cut to a whole number by itself, so the hits may add up to slightly less than
    // the whole.
    return {.time = hit.frame * 1000 / kFramesPerSecond, .damage = static_cast<int>(whole * hit.share * scale)};
}

std::string formatSpecialAttackTiming(std::span<const SpecialAttackInfo> hits) {
    std::string text;
    int previous = 0;
    for (const SpecialAttackInfo& hit : hits) {
        // Hits of 50, 50 and 100 at 733, 1300 and 1633 ms become ":733#50:567#50:333#100".
        text += fmt::format(":{}#{}", hit.time - previous, hit.damage);
        previous = hit.time;
    }
    return text;
}

float itemStrength(ItemKind type, int level, const FighterStats& user, const FighterStats& opponent) {
    if (level < 1 || level > 3) return 0;
    const auto byLevel = [level](float first, float step) { return first + step * static_cast<float>(level - 1); };
    const auto raised = [](float base, float percent) { return base + base * percent / 100; };

    switch (type) {
        case ItemKind::Smoke: return raised(byLevel(3, 0.5F), user.somkeUp - opponent.somkeDown);
        // Freeze skills are added as plain amounts, not as percentages: level 2 with 1 up against
        // 0.5 down gives 9 + 1 - 0.5 = 9.5.
        case ItemKind::Freeze: return byLevel(8, 1) + user.freezeUp - opponent.freezeDown;
        case ItemKind::Electric: return raised(byLevel(1.5F, 0.5F), user.elrectricUp - opponent.elrectricDown);
        case ItemKind::Heal: {
            // The skill replaces the base percentage; it does not add to it.
            const float percent = user.potionRecoveryUp != 0 ? user.potionRecoveryUp : 3;
            // Without the skill, level 2 heals 3.5 percent, which is 140 for a maximum of 4000.
            return byLevel(percent, 0.5F) * user.maxHealthPoint / 100;
        }
        case ItemKind::Mirror: return raised(byLevel(1.5F, 0.3F), user.mirrorUp);
        case ItemKind::Shield: return raised(byLevel(1.5F, 0.3F), user.shieldUp);
        default: return 0;
    }
}
