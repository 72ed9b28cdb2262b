// What a part, a grade and a skill are called, and where their pictures lie.

#include <fmt/core.h>

#include "core/equipment/AvatarParts.h"
#include "core/text/LocalizedString.h"
#include "widgets/layout/Pictures.h"

namespace {

constexpr std::string_view kFolder = "ui_zombieset_scene";

// How a skill is shown. The key and the default name give its text, and the icon names a picture
// in the skill folder.
struct SkillLook {
    SkillType type;
    std::string_view key;
    std::string_view defaultName;
    std::string_view icon;
    // Chooses the resistance wording and arrow instead of those for a boost.
    bool resists = false;
};

// A resisting skill shares its text and icon with the matching boost and differs only in the last
// field. A type not listed here gets the fallback of lookOf.
constexpr std::array kSkillLooks{
    SkillLook{SkillType::ElectricUp, "TEXT_COMMON_LIGHTNING", "Lightning", "electric"},
    SkillLook{SkillType::FreezeUp, "TEXT_COMMON_ICE", "Ice", "freeze"},
    SkillLook{SkillType::SmokeUp, "TEXT_COMMON_FOG", "Fog", "smoke"},
    SkillLook{SkillType::PotionRecoveryUp, "TEXT_COMMON_HEAL", "Heal", "heal"},
    SkillLook{SkillType::ShieldUp, "TEXT_COMMON_SHIELD", "Shield", "shield"},
    SkillLook{SkillType::MirrorUp, "TEXT_COMMON_MIRROR", "Mirror", "mirror"},
    SkillLook{SkillType::ElectricDown, "TEXT_COMMON_LIGHTNING", "Lightning", "electric", true},
    SkillLook{SkillType::FreezeDown, "TEXT_COMMON_ICE", "Ice", "freeze", true},
    SkillLook{SkillType::SmokeDown, "TEXT_COMMON_FOG", "Fog", "smoke", true},
};

// An unknown type still gets an icon, so the picture paths stay usable, but its key is empty,
// which parseSkillToSkillText takes as no text.
SkillLook lookOf(SkillType type) {
    const auto found = std::ranges::find(kSkillLooks, type, &SkillLook::type);
    return found != kSkillLooks.end() ? *found : SkillLook{.type = type, .icon = "electric"};
}

/// The grade's letter among four that run from C to S; empty for an unknown grade.
std::string_view letterOf(ItemRank grade, std::string_view letters = "cbas") {
    // The grade's number is the index into the letters, so their order must follow the enum: 1
    // gives "b" and 3 gives "s". A negative grade turns into a huge index and counts as unknown.
    const auto index = static_cast<std::size_t>(grade);
    return index < letters.size() ? letters.substr(index, 1) : "";
}

// The key doubles as the default text, so a missing translation shows the key itself.
std::string textOrKey(std::string_view key) {
    return LocalizedString(key, key);
}

}  // namespace

// Item number 0 has no name. A worn skin takes precedence over the part: skin 10801 looks up
// TEXT_LIMIT_SKIN_NAME_10801. Weapons have a key stem of their own, apart from the other types.
std::string AvatarParts::getPrintName() const {
    if (getItemSeq() == 0) return {};
    if (skinSeq_ != 0) return textOrKey(fmt::format("TEXT_LIMIT_SKIN_NAME_{}", skinSeq_));
    const std::string_view stem = getType() == AvatarPartType::Weapon ? "TEXT_ITEM_WEAPON" : "TEXT_ITEM";
    return textOrKey(fmt::format("{}_{}", stem, setNumberOf(getItemSeq())));
}

// Does not check for a skin, and gives "s_0" without one; skinSuffixOf makes that check.
std::string AvatarParts::getSkinCode() const {
    return fmt::format("s_{}", skinSeq_);
}

// Skin 10801 gives "_s_10801", ready to append to a part's name.
std::string AvatarParts::skinSuffixOf(const AvatarParts* part) {
    return part != nullptr && part->skinSeq_ != 0 ? "_" + part->getSkinCode() : "";
}

std::string_view AvatarParts::getTypeWord(AvatarPartType type) {
    switch (type) {
        case AvatarPartType::Head: return "head";
        case AvatarPartType::Body: return "body";
        case AvatarPartType::Leg: return "leg";
        case AvatarPartType::Weapon: return "weapon";
        case AvatarPartType::Set: return "set";
        default: return "";
    }
}

// Only a set's icon changes with its skin: a set "samurai" with skin 10801 uses
// character_set_samurai_s_10801.png. Other types keep their plain icon.
std::string AvatarParts::getFileNameIcon() const {
    if (getType() == AvatarPartType::Empty) return std::string(kInvisiblePicture);
    const std::string skin = getType() == AvatarPartType::Set ? skinSuffixOf(this) : "";
    return fmt::format("{}/parts_icon/character_{}_{}{}.png", kFolder, getTypeWord(getType()), getName(), skin);
}

// Unlike the icon, this picture ignores the skin even for a set.
std::string AvatarParts::getFileNameGetItem() const {
    if (getType() == AvatarPartType::Empty) return std::string(kInvisiblePicture);
    return fmt::format("{}/parts_get_image/character_{}_{}.png", kFolder, getTypeWord(getType()), getName());
}

std::string AvatarParts::parseGradeToGradeText(ItemRank grade) {
    return std::string(letterOf(grade, "CBAS"));
}

// An unknown grade borrows the C picture, so the path always names a badge. getSkillRank returns
// an empty path in that case.
std::string AvatarParts::getRankImagePath(ItemRank grade) {
    const std::string_view letter = letterOf(grade);
    return fmt::format("{}/inventory/char_rank_{}.png", kFolder, letter.empty() ? "c" : letter);
}

// Joins two looked-up texts: FreezeDown gives the word for ice, then the one for resistance.
std::string AvatarParts::parseSkillToSkillText(SkillType type) {
    const SkillLook look = lookOf(type);
    if (look.key.empty()) return {};
    return fmt::format("{} {}", LocalizedString(look.key, look.defaultName),
                       textOrKey(look.resists ? "TEXT_COMMON_RESISTANCE" : "TEXT_COMMON_BOOST"));
}

std::string AvatarParts::getSkillIconPath(SkillType type) {
    return fmt::format("{}/skill/{}.png", kFolder, lookOf(type).icon);
}

// An unknown type counts as a boost here, since resists is false by default.
std::string AvatarParts::getSkillArrowIconPath(SkillType type) {
    return fmt::format("{}/skill/{}.png", kFolder, lookOf(type).resists ? "item_resistance" : "increase");
}

std::string AvatarParts::getSkillRank(ItemRank grade) {
    const std::string_view letter = letterOf(grade);
    return letter.empty() ? "" : fmt::format("{}/skill/rank_{}.png", kFolder, letter);
}
