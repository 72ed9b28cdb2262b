/*
 * Holds a league's number, entry points and unlocked heads, and turns league numbers into names
 * and picture paths. Numbers count from 1 while kNames counts from 0, so the table's order is the
 * order of the leagues.
 */
#include "online/league/League.h"

#include <fmt/format.h>

#include <array>

#include "core/equipment/PartTypes.h"
#include "core/json/Json.h"
#include "core/resources/ResourcesManager.h"
#include "core/text/LocalizedString.h"

namespace {

struct Name {
    std::string_view key;
    std::string_view defaultText;
    std::string_view suffix;
};

// The two steps of a league share a translated text, and the suffix tells them apart.
constexpr std::array kNames{
    Name{"TEXT_LEAGUE_01", "Bronze", " 1"}, Name{"TEXT_LEAGUE_01", "Bronze", " 2"},
    Name{"TEXT_LEAGUE_02", "Silver", " 1"}, Name{"TEXT_LEAGUE_02", "Silver", " 2"},
    Name{"TEXT_LEAGUE_03", "Gold", " 1"},   Name{"TEXT_LEAGUE_03", "Gold", " 2"},
    Name{"TEXT_LEAGUE_04", "Platinum"},     Name{"TEXT_LEAGUE_05", "Dia"},
    Name{"TEXT_LEAGUE_06", "Zombie King"},  Name{"TEXT_LEAGUE_07", "Zombie God"},
};

}  // namespace

League::League(const Json& row)
    : League(row.getInt("league_seq"), row.getInt("min_point"), row["item_seqs"].asIntList()) {
    // Whole-number division gives the item's type, and all but heads are dropped. The other
    // constructor keeps its list as given.
    std::erase_if(itemList_,
                  [](int itemSeq) { return AvatarPartType{itemSeq / kItemSeqsPerType} != AvatarPartType::Head; });
}

League::League(int leagueType, int advanceLeaguePoint, std::vector<int> itemList)
    : leagueType_(leagueType), advanceLeaguePoint_(advanceLeaguePoint), itemList_(std::move(itemList)) {}

std::string League::getItemListText() const {
    return fmt::to_string(fmt::join(itemList_, ":"));
}

std::string League::getTextToLeagueType(int league) {
    // 4 reads kNames[3] and gives "Silver 2" by default; 0 and 11 give an empty string.
    if (league < 1 || league > std::ssize(kNames)) return {};
    const Name& name = kNames[league - 1];
    return LocalizedString(name.key, name.defaultText).append(name.suffix);
}

std::string League::getLeagueImagePath(int league) {
    return ResourcesManager::setSpriteCN(fmt::format("league_{}.png", league), "ui_battlewaitingroom_scene/league");
}

std::string League::getSmallLeagueImagePath(int league) {
    return fmt::format("ui_contest_popup/rank_league_icon_{}.png", league);
}
