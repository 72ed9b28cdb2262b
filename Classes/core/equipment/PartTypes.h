#pragma once

#include <array>
#include <string>
#include <vector>

enum class AvatarPartType { Empty = -1, Unknown = 0, Head = 1, Body = 2, Leg = 3, Weapon = 4, Set = 5 };

/// The four things that a fighter wears, in the order in which every list and message gives them.
inline constexpr std::array kWornPartTypes{AvatarPartType::Head, AvatarPartType::Body, AvatarPartType::Leg,
                                           AvatarPartType::Weapon};

/// An item number is its type times this, plus the number that the pieces of one set share.
inline constexpr int kItemSeqsPerType = 10000;

constexpr int setNumberOf(int itemSeq) {
    return itemSeq % kItemSeqsPerType;
}

constexpr int itemSeqOf(AvatarPartType type, int setNumber) {
    return static_cast<int>(type) * kItemSeqsPerType + setNumber;
}

enum class ItemRank { C = 0, B = 1, A = 2, S = 3 };

/// What a part gains with each level.
enum class ItemStatusType { None = 0, Power = 1, Health = 2, Balance = 3 };

/// The server's "item_element".
enum class SkillType {
    None = 0,
    ElectricUp = 1,
    FreezeUp = 2,
    SmokeUp = 3,
    PotionRecoveryUp = 4,
    ShieldUp = 5,
    MirrorUp = 6,
    ElectricDown = 11,
    FreezeDown = 12,
    SmokeDown = 13,
    SmokeActionRate = 14,
    ElectricActionRate = 15,
    FreezeActionRate = 16,
    ComboDamage = 17,
    SpecialDamage = 18,
};

struct SkillInfo {
    SkillType type = SkillType::None;
    float value = 0;
    /// Of the part that it comes from.
    ItemRank grade = ItemRank::C;

    bool operator==(const SkillInfo&) const = default;
};

/// A finish move: its animation, and the buttons that the player must press for it.
struct FinishCommand {
    std::string name;
    std::vector<int> buttons;

    bool operator==(const FinishCommand&) const = default;
};
