/*
 * Builds equipment parts from the server's JSON items, applies later items to parts that already
 * exist, and works out their level-dependent numbers. New parts come from createAvatarParts and
 * pass through the constructor; updates go to a part found in the catalogue or in the player's
 * inventory, which stays the same object. The level is shared state: power, health and the cached
 * cost of the next level depend on it, so the methods here that change it look that cost up again
 * afterwards. The free functions at the end search a part list by number, or by name and type.
 */
#include "core/equipment/AvatarParts.h"

#include <fmt/core.h>

#include "core/database/DatabaseManager.h"
#include "core/json/Json.h"
#include "core/player/UserInfo.h"
#include "core/tables/Bounds.h"
#include "core/tables/SystemData.h"
#include "core/text/StringUtils.h"

using namespace engine;

namespace {

// Stands in for either platform's version when the item names none.
constexpr std::string_view kOldestVersion = "1.0.0";
constexpr float kPrintFactor = 10;

// A weapon gets no suffix, so its command name equals the "finish_" animation that the constructor
// lists for it.
std::string_view finishSuffixOf(AvatarPartType type) {
    switch (type) {
        case AvatarPartType::Head: return "_head";
        case AvatarPartType::Body: return "_body";
        case AvatarPartType::Leg: return "_leg";
        default: return "";
    }
}

}  // namespace

// The level is clamped to at least 1 before the next level's cost is looked up with it. Plain
// parts drop any skills they were given.
AvatarParts::AvatarParts(PartValues values) : values_(std::move(values)) {
    setUpgrade(values_.level);
    lookUpNextLevel();
    if (values_.type == AvatarPartType::Weapon) {
        for (const char* prefix : {"attack_nomal_1_", "attack_nomal_2_", "attack_special_", "finish_"}) {
            animations_.push_back(prefix + values_.name);
        }
    }
    if (values_.name == kDefaultName) values_.skills.clear();
}

// The part starts as not owned, since isGet keeps its default; updateAvatarParts or markObtained
// sets it later.
Ref<AvatarParts> AvatarParts::createAvatarParts(const Json& item) {
    const int itemSeq = item.getInt("item_seq");
    const int part = item.getInt("item_part");
    // An item_part of 0, or none given, makes the type follow from the item number.
    PartValues values{
        .itemSeq = itemSeq,
        .isWear = item.getInt("item_wear") != 0,
        .type = part != 0 ? AvatarPartType{part} : getItemTypeToItemSeq(itemSeq),
        .name = item.getString("item_name"),
        .invenSeq = itemSeq,
        .damage = static_cast<float>(bounded::stat(item.getInt("item_power"))),
        .health = static_cast<float>(bounded::stat(item.getInt("item_hp"))),
        .grade = ItemRank{item.getInt("item_grade")},
        .level = bounded::level(item.getInt("item_level", 1)),
        .count = item.getInt("item_have_cnt"),
        .finishSuccessCount = item.getInt("command_cnt"),
        .itemStatusType = ItemStatusType{item.getInt("item_type")},
        .iosVersion = item.getString("ios_v", kOldestVersion),
        .andVersion = item.getString("android_v", kOldestVersion),
    };
    // Both fields are needed for a skill. It takes the grade of the part, which is already filled
    // in above.
    if (item.has("item_element") && item.has("item_element_val")) {
        values.skills = {{SkillType{item.getInt("item_element")}, item.getFloat("item_element_val"), values.grade}};
    }
    // The default of -1 separates an absent command from one whose digits are all zero.
    if (const int digits = item.getInt("item_command", -1); digits >= 0) {
        values.finishCommand = stringToFinishCommand(std::to_string(digits), values.name, values.type);
    }
    return makeRef<AvatarParts>(std::move(values));
}

AvatarParts* AvatarParts::getNewAvatarParts(const Json& item) {
    return replaceHolding(item, DatabaseManager::getInstance().findPart(item.getInt("item_seq")));
}

AvatarParts* AvatarParts::updateAvatarParts(const Json& item) {
    return replaceHolding(item, UserInfo::getInstance().findPart(item.getInt("item_seq")));
}

// Clears count and level first, so fields missing from the item end as 0 copies and level 1
// instead of keeping old values. Whether it is worn and its finish count survive if the item omits
// them.
AvatarParts* AvatarParts::replaceHolding(const Json& item, AvatarParts* part) {
    if (part == nullptr) return nullptr;
    part->setCount(0);
    part->setUpgrade(1);
    return updateAvatarParts(item, part);
}

AvatarParts* AvatarParts::updateAvatarParts(const Json& item, AvatarParts* part) {
    if (part == nullptr) return nullptr;
    PartValues& values = part->values_;
    item.read("item_have_cnt", values.count);
    // Falls back to the present level when the item gives none. It must come before
    // lookUpNextLevel, which reads the level.
    part->setUpgrade(bounded::level(item.getInt("item_level", values.level)));
    if (item.has("item_wear")) values.isWear = item.getFlag("item_wear");
    item.read("command_cnt", values.finishSuccessCount);
    item.read("item_seq", values.invenSeq);
    values.isGet = true;
    part->lookUpNextLevel();
    return part;
}

// Copies only the player's progress. Grade and base values stay the target's own, so the price is
// looked up for its grade.
void AvatarParts::updateAvatarParts(AvatarParts* part, const AvatarParts* from) {
    if (part == nullptr || from == nullptr) return;
    part->setCount(from->getCount());
    part->setUpgrade(from->getUpgrade());
    part->setFinishSuccessCount(from->getFinishSuccessCount());
    part->setGet(true);
    part->lookUpNextLevel();
}

// Splits a number into four buttons: 4215 gives 4, 2, 1, 5. Leading zeros lost in the integer come
// back, as 123 gives 0, 1, 2, 3.
FinishCommand AvatarParts::stringToFinishCommand(std::string_view digits, std::string_view name, AvatarPartType type) {
    const int value = StringUtils::toInt(digits);
    return {.name = fmt::format("finish_{}{}", name, finishSuffixOf(type)),
            .buttons = {value / 1000, value % 1000 / 100, value % 100 / 10, value % 10}};
}

// Relies on item numbers lying in equal blocks, one per type, and on Head to Set being consecutive
// in the enum. Quotients outside that range become Unknown.
AvatarPartType AvatarParts::getItemTypeToItemSeq(int itemSeq) {
    const AvatarPartType type{itemSeq / kItemSeqsPerType};
    return type >= AvatarPartType::Head && type <= AvatarPartType::Set ? type : AvatarPartType::Unknown;
}

// Leaves the count of copies untouched.
void AvatarParts::markObtained() {
    setGet(true);
    setUpgrade(1);
    lookUpNextLevel();
}

// Caches count and price for the current level and grade. The setters for those two do not call
// this, so a change of either leaves the cached values as they were until it runs.
void AvatarParts::lookUpNextLevel() {
    const auto& tables = SystemData::getInstance();
    nextLevelUpCount_ = tables.getUserNextLevelCount(values_.level);
    nextLevelUpPrice_ = tables.getUserNextLevelPrice(values_.grade, values_.level);
}

// The gain is the same for each level and starts at level 2: a gain of 3 makes 12 at level 5, and
// level 1 adds nothing.
int AvatarParts::getUpPowerToLevel(int level) const {
    return SystemData::getInstance().getItemLevelUpInfoPower(values_.grade, values_.itemStatusType) * (level - 1);
}

int AvatarParts::getUpHpToLevel(int level) const {
    return SystemData::getInstance().getItemLevelUpInfoHP(values_.grade, values_.itemStatusType) * (level - 1);
}

// A base of 20 with a gain of 2 per level makes 26 at level 4.
float AvatarParts::getTotalDamage() const {
    return values_.damage + static_cast<float>(getUpPowerToLevel(values_.level));
}

float AvatarParts::getTotalHealth() const {
    return values_.health + static_cast<float>(getUpHpToLevel(values_.level));
}

// A total of 12.5 prints as "125", without trailing zeros. The format keeps six significant
// digits, so a million or more would switch to exponent form.
std::string AvatarParts::getPrintPower() const {
    return fmt::format("{:g}", getTotalDamage() * kPrintFactor);
}

std::string AvatarParts::getPrintHealth() const {
    return fmt::format("{:g}", getTotalHealth() * kPrintFactor);
}

int AvatarParts::getMaxLevelUp() const {
    return SystemData::getInstance().getUserNextLevelMax(values_.grade);
}

// The result is borrowed from the list and stays valid only while some Ref holds the part. The
// list must contain no null entries.
AvatarParts* findPartIn(const PartList& parts, int itemSeq) {
    const auto found = std::ranges::find_if(parts, [&](const auto& part) { return part->getItemSeq() == itemSeq; });
    return found == parts.end() ? nullptr : found->get();
}

// The name alone is not enough, since the plain parts of different slots share the name "default".
AvatarParts* findPartIn(const PartList& parts, std::string_view name, AvatarPartType type) {
    const auto found = std::ranges::find_if(
        parts, [&](const auto& part) { return part->getType() == type && part->getName() == name; });
    return found == parts.end() ? nullptr : found->get();
}
