// The names, pictures and prices of RewardBox's chest types.

#include <fmt/core.h>

#include <array>

#include "core/tables/SystemData.h"
#include "core/text/LocalizedString.h"
#include "widgets/reward/RewardBox.h"

namespace {

struct ChestType {
    /// 1 bronze to 5 diamond: the number in its pictures' names and its text key.
    int tier = 0;
    std::string_view name{};
    /// Only the chests of the waiting room have them.
    int openPoints = 0;
};

// The position in the array is the chest type, so entries must not be reordered. Type 0 is blank.
// Type 2 has a tier but no name, which gives it pictures and an empty title. Types 3 to 7 carry
// the opening points.
constexpr std::array kChestTypes{
    ChestType{},
    ChestType{1, "Bronze Chest"},
    ChestType{1},
    ChestType{1, "Bronze Chest", 100},
    ChestType{2, "Silver Chest", 200},
    ChestType{3, "Gold Chest", 300},
    ChestType{4, "Platinum Chest", 400},
    ChestType{5, "Diamond Chest", 500},
};

ChestType chestOf(int type) {
    // A negative type turns into a huge unsigned number, so the one comparison rejects it along
    // with types that are too large; both yield the blank entry.
    const auto index = static_cast<std::size_t>(type);
    return index < kChestTypes.size() ? kChestTypes[index] : ChestType{};
}

std::string largePicture(int type, std::string_view state) {
    const int tier = chestOf(type).tier;
    return tier != 0 ? fmt::format("ui_chest/chest_{}_{}.png", tier, state) : "";
}

}  // namespace

// The text key is built from the tier, not the type: type 4 has tier 2, hence TEXT_CHEST_02, with
// "Silver Chest" as the fallback.
std::string RewardBox::getRewardBoxNameToType(int type) {
    const ChestType chest = chestOf(type);
    return chest.name.empty() ? "" : LocalizedString(fmt::format("TEXT_CHEST_{:02}", chest.tier), chest.name);
}

std::string RewardBox::getRewardBoxIconPath(int type) {
    return largePicture(type, "close");
}

std::string RewardBox::getRewardBoxOpenIconPath(int type) {
    return largePicture(type, "open");
}

std::string RewardBox::getRewardBoxSmallIconPath(int type, bool pressed) {
    const ChestType chest = chestOf(type);
    // Opening points mark the chests that have small pictures, so types 0 to 2 get an empty path.
    // Type 5 when pressed gives chest_3_p.png.
    if (chest.openPoints == 0) return "";
    return fmt::format("ui_battlewaitingroom_scene/chest/chest_{}_{}.png", chest.tier, pressed ? 'p' : 'n');
}

// A nonzero value from SystemData takes precedence over the table; an unknown type without one
// gives 0.
int RewardBox::getRewardBoxMaxCount(int type) {
    const int serversPoints = SystemData::getInstance().getChestOpenPoint(type);
    return serversPoints != 0 ? serversPoints : chestOf(type).openPoints;
}

std::string RewardBox::getRewardIconPath(RewardInfoKind kind) {
    switch (kind) {
        case RewardInfoKind::Gold: return "ui_common/common_ui_icon_big_gold.png";
        case RewardInfoKind::Cash: return "ui_common/common_ui_icon_big_cash.png";
        case RewardInfoKind::Heart: return "ui_common/common_ui_icon_big_heart.png";
        default: return "";
    }
}
