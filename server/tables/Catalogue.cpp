/*
 * Turns the game's data file into lookups for the rules and into ready tables for the game to
 * download. The constructor does all the parsing once; the methods after it only read the results.
 * Levels and leagues are found by their place in a list, counted from 1, so the file must give
 * them in rising order. Each download carries a version made from its content, which changes when
 * the data does.
 */
#include "tables/Catalogue.h"

#include "base/Secrets.h"

#include <algorithm>
#include <string>

namespace server {
namespace {

/// Every part is fit for the first version of the game.
constexpr const char* kOldestClient = "1.0.0";

// The version is taken from a hash of the content, so it needs no upkeep by hand. Seven hex digits
// reach at most 268,435,455, which still fits an int after adding 1; eight might not. Digits of
// 00000ff, for example, give 256.
Catalogue::Download download(Json sections) {
    constexpr std::size_t kDigits = 7;
    // Never 0, which is what a game without the tables sends.
    const int version = 1 + std::stoi(hashSecret(sections.dump()).substr(0, kDigits), nullptr, 16);
    return {version, std::move(sections)};
}

/// The game caches these rows for every player, so they say nothing about ownership.
Json itemRow(const Json& part) {
    const int itemSeq = part["item_seq"].asInt();
    Json row{{"item_seq", itemSeq},
             {"item_part", static_cast<int>(slotOf(itemSeq))},
             {"item_group", setOf(itemSeq)},
             {"item_name", part["name"]},
             {"item_grade", part["grade"]},
             {"item_power", part["power"]},
             {"item_hp", part["health"]},
             {"item_type", part["growth"]},
             {"item_have_cnt", 0},
             {"item_level", 1},
             {"item_wear", 0},
             {"command_cnt", 0},
             {"ios_v", kOldestClient},
             {"android_v", kOldestClient}};
    if (part.has("command")) row.set("item_command", part["command"]);
    // The two travel together: an entry with a skill must also give its value.
    if (part.has("skill")) row.set("item_element", part["skill"]).set("item_element_val", part["skill_value"]);
    return row;
}

Json levelUpRow(const Json& levelUp) {
    Json row{{"item_level", levelUp["level"]}, {"need_cnt", levelUp["copies"]}};
    // A price's place in the list is its grade: [100, 200] becomes grade_0 = 100 and grade_1 =
    // 200.
    int grade = 0;
    for (const Json& gold : levelUp["gold"].elements()) row.set("grade_" + std::to_string(grade++), gold);
    return row;
}

Json gainRow(const Json& gain) {
    return {{"item_grade", gain["grade"]},
            {"item_type", gain["growth"]},
            {"item_power", gain["power"]},
            {"item_hp", gain["health"]}};
}

Json skinRow(const Json& skin) {
    return {{"item_seq", skin["item_seq"]}, {"skin_seq", skin["skin_seq"]}};
}

Json leagueRow(const Json& league) {
    return {{"league_seq", league["league"]}, {"min_point", league["min_point"]}, {"item_seqs", league["heads"]}};
}

}  // namespace

Catalogue::Catalogue(const Json& file)
    : starterWorn_(file["starter_kit"]["worn"].asInts()), starterSpare_(file["starter_kit"]["spare"].asInts()) {
    std::map<std::string, int> setsByName;
    // Keyed by item number, so the download lists items in that order whatever their order in the
    // file, and a repeated number keeps its last entry.
    std::map<int, Json> itemRows;
    for (const Json& set : file["sets"].elements()) {
        setsByName[set["name"].asText()] = set["number"].asInt();
        for (const Json& part : set["parts"].elements()) {
            grades_[part["item_seq"].asInt()] = part["grade"].asInt();
            itemRows[part["item_seq"].asInt()] = itemRow(part);
        }
    }
    for (const Json& skin : file["skins"].elements()) skins_[skin["skin_seq"].asInt()] = skin["item_seq"].asInt();
    for (const Json& row : file["level_ups"].elements()) {
        // The row's own level is not stored; its position stands for it, with level 1 at index 0.
        levelUps_.push_back({row["copies"].asInt(), row["gold"].asInts()});
    }
    for (const Json& row : file["leagues"].elements()) {
        leagues_.push_back({row["min_point"].asInt(), row["heads"].asInts()});
    }
    for (const Json& row : file["chests"].elements()) {
        chestOpenPoints_[row["box_type"].asInt()] = row["open_point"].asInt();
    }
    // Runs after the sets are read, since it needs their names. A chapter that names an unknown
    // set makes at() throw, and the catalogue is not built.
    for (const Json& row : file["chapters"].elements()) chapterSets_.push_back(setsByName.at(row["set"].asText()));

    itemTables_ = download({{"item_up_info", Json::array(file["level_ups"].elements(), levelUpRow)},
                            {"item_ability_info", Json::array(file["level_gains"].elements(), gainRow)},
                            {"item_info", Json::array(itemRows, [](const auto& row) { return row.second; })},
                            {"item_skin_info", Json::array(file["skins"].elements(), skinRow)}});
    leagueTables_ = download({{"league_info", Json::array(file["leagues"].elements(), leagueRow)}});
    computerTables_ = download({{"ai_info", file["computer_levels"]}});
    chestTables_ = download({{"box_info", file["chests"]}});
}

// Follows the order of kSlots and leaves out slots for which the set has no part.
std::vector<int> Catalogue::partsOfSet(int set) const {
    std::vector<int> parts;
    for (const Slot slot : kSlots) {
        if (hasPart(itemSeqOf(slot, set))) parts.push_back(itemSeqOf(slot, set));
    }
    return parts;
}

// Each head listed for a league brings in the whole set it belongs to. A league beyond the last
// counts as the last, and 0 or less gives an empty list. A set reached through two heads appears
// twice.
std::vector<int> Catalogue::partsUpToLeague(int league) const {
    std::vector<int> parts;
    for (int number = 1; number <= std::min(league, leagueCount()); ++number) {
        for (const int head : leagues_[static_cast<std::size_t>(number - 1)].heads) {
            for (const int part : partsOfSet(setOf(head))) parts.push_back(part);
        }
    }
    return parts;
}

// Draws only on sets that some league lists, so a part outside them is left out even if its grade
// fits.
std::vector<int> Catalogue::partsOfGrade(int grade) const {
    std::vector<int> parts = partsUpToLeague(leagueCount());
    std::erase_if(parts, [&](int part) { return gradeOf(part) != grade; });
    return parts;
}

// Counts the rows whose price list is long enough to include the part's grade. With lists of 3, 3
// and 2 prices, grade 2 gives 2 and grade 1 gives 3. The count is a top level only if the shorter
// lists come last.
int Catalogue::maxLevelOf(int itemSeq) const {
    const auto grade = static_cast<std::size_t>(gradeOf(itemSeq));
    return static_cast<int>(std::count_if(levelUps_.begin(), levelUps_.end(),
                                          [&](const LevelUp& row) { return grade < row.goldByGrade.size(); }));
}

// Row `level - 1` holds the cost for `level`. Both at() calls throw when out of range: for a level
// of 0 or past the table, and for a grade without a price in that row.
UpgradeCost Catalogue::upgradeCost(int itemSeq, int level) const {
    const LevelUp& row = levelUps_.at(static_cast<std::size_t>(level - 1));
    return {row.copies, row.goldByGrade.at(static_cast<std::size_t>(gradeOf(itemSeq)))};
}

// Climbs while the next league's minimum is reached. With minimums of 0, 100 and 250, 249 points
// give league 2 and 250 give league 3. Points below every minimum still give league 1, and the
// last league has no upper end.
int Catalogue::leagueAt(int points) const {
    int league = 1;
    while (league < leagueCount() && minPointOf(league + 1) <= points) ++league;
    return league;
}

}  // namespace server
