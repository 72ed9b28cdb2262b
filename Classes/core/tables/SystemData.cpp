/*
 * Keeps the game's tables, which arrive as JSON rows, and answers lookups in them. A setter turns
 * rows into map entries, and where a key comes twice the first row stays. The getters go through
 * lookUp() and valueOrZero(), so a missing key ends in a null pointer or a default value, not an
 * error.
 */
#include "core/tables/SystemData.h"

#include "core/json/Json.h"
#include "core/tables/Bounds.h"
#include "engine/base/Log.h"
#include "lobby/notice/Notice.h"
#include "lobby/notice/NoticeImageFile.h"

using namespace engine;

namespace {

// The pointer leads into the map itself, so it must not be kept across a setter that refills the
// table.
template <class Map>
const typename Map::mapped_type* lookUp(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
typename Map::mapped_type valueOrZero(const Map& map, const typename Map::key_type& key) {
    const auto* value = lookUp(map, key);
    return value != nullptr ? *value : typename Map::mapped_type{};
}

}  // namespace

void SystemData::ItemNextLevelInfo::logSizes(std::string_view source) const {
    log("{} : count:{} / c: {} / b: {} / a: {} / s: {}", source, copies.size(), prices[0].size(), prices[1].size(),
        prices[2].size(), prices[3].size());
}

void SystemData::ItemLevelUpInfoList::add(const ItemLevelUpInfo& row) {
    // The type is a bare number from the reply, cast to the enum, so a row outside this range is
    // dropped instead of opening a table of its own.
    if (row.type >= ItemStatusType::Power && row.type <= ItemStatusType::Balance)
        tables[row.type].emplace(row.grade, row);
}

void SystemData::setUserNextLevelInfo(const Json& rows) {
    nextLevel_ = {};
    for (const Json& row : rows) {
        const int level = row.getInt("item_level");
        const int copies = row.getInt("need_cnt");
        nextLevel_.copies.emplace(level, copies);
        log("level, count : {}, {}", level, copies);
        for (std::size_t grade = 0; grade < nextLevel_.prices.size(); ++grade) {
            // The index is the grade, in the order C, B, A, S: grade_2 holds the price for A. A
            // row may leave a grade out, and that grade then has no entry for the level.
            const Json price = row[fmt::format("grade_{}", grade)];
            if (!price) continue;
            nextLevel_.prices[grade].emplace(level, price.asInt());
            log("add level : {}, price {} : {}", level, "CBAS"[grade], price.asInt());
        }
    }
    nextLevel_.logSizes("setUserNextLevelInfo");
}

int SystemData::getUserNextLevelCount(int level) const {
    return valueOrZero(nextLevel_.copies, level);
}

int SystemData::getUserNextLevelPrice(ItemRank grade, int level) const {
    const ByLevel& prices = getUserNextLevelPriceList(grade);
    // There are two ways to 0: a level greater than the number of prices, and a level that has no
    // entry.
    return std::ssize(prices) < level ? 0 : valueOrZero(prices, level);
}

const SystemData::ByLevel& SystemData::getUserNextLevelPriceList(ItemRank grade) const {
    const auto index = static_cast<std::size_t>(grade);
    // A grade outside the array falls back to the first list. A negative one becomes a huge
    // size_t, so the single comparison catches it too.
    return nextLevel_.prices[index < nextLevel_.prices.size() ? index : 0];
}

int SystemData::getUserNextLevelMax(ItemRank grade) const {
    const ByLevel& prices = getUserNextLevelPriceList(grade);
    // The map is sorted by level, so its last key is the highest: prices for 1, 2 and 5 give 5.
    return prices.empty() ? 0 : prices.rbegin()->first;
}

void SystemData::setItemLevelUpInfo(const Json& rows) {
    levelGains_ = {};
    for (const Json& row : rows) {
        levelGains_.add({.grade = ItemRank{row.getInt("item_grade")},
                         .power = bounded::stat(row.getInt("item_power")),
                         .health = bounded::stat(row.getInt("item_hp")),
                         .type = ItemStatusType{row.getInt("item_type")}});
    }
}

const SystemData::ItemLevelUpInfo* SystemData::getItemLevelUpInfo(ItemRank grade, ItemStatusType kind) const {
    // Kinds other than Power and Health share the Balance table.
    const bool specialised = kind == ItemStatusType::Power || kind == ItemStatusType::Health;
    const auto* table = lookUp(levelGains_.tables, specialised ? kind : ItemStatusType::Balance);
    return table != nullptr ? lookUp(*table, grade) : nullptr;
}

int SystemData::getItemLevelUpInfoPower(ItemRank grade, ItemStatusType kind) const {
    const ItemLevelUpInfo* row = getItemLevelUpInfo(grade, kind);
    return row != nullptr ? row->power : 0;
}

int SystemData::getItemLevelUpInfoHP(ItemRank grade, ItemStatusType kind) const {
    const ItemLevelUpInfo* row = getItemLevelUpInfo(grade, kind);
    return row != nullptr ? row->health : 0;
}

void SystemData::setChestPointList(const Json& rows) {
    chestPoints_.clear();
    for (const Json& row : rows) chestPoints_.emplace(row.getInt("box_type"), row.getInt("open_point"));
}

int SystemData::getChestOpenPoint(int chestType) const {
    return valueOrZero(chestPoints_, chestType);
}

void SystemData::setLeagueList(const Json& rows) {
    std::vector<League> leagues;
    for (const Json& row : rows) leagues.emplace_back(row);
    // Both overloads fill the map in one place, keyed by league type.
    setLeagueList(leagues);
    log("setLeagueList : {}", leagues_.size());
}

void SystemData::setLeagueList(const std::vector<League>& leagues) {
    leagues_.clear();
    for (const League& league : leagues) leagues_.emplace(league.getLeagueType(), league);
}

int SystemData::parseLeagueSeqToLeaguePoint(int points) const {
    int reached = 0;
    for (const auto& [number, league] : leagues_) {
        // Relies on the leagues coming in ascending order of points. The first one is taken
        // unchecked, so 0 comes back for an empty list, not for a low score. With leagues 1, 2 and
        // 3 at 0, 100 and 200 points, 150 points pass league 2, stop at league 3 and give 2.
        if (reached != 0 && league.getAdvanceLeaguePoint() > points) break;
        reached = number;
    }
    return reached;
}

void SystemData::setAILevelInfo(const Json& rows) {
    aiLevels_.clear();
    for (const Json& row : rows) {
        aiLevels_.emplace(row.getInt("level"), AiLevel{.special = row.getInt("special"),
                                                       .attack = row.getFloat("attack"),
                                                       .attack_random = row.getFloat("attack_random"),
                                                       .item = row.getFloat("item"),
                                                       .item_random = row.getFloat("item_random")});
    }
}

AiLevel SystemData::getAILevel(int level) const {
    return valueOrZero(aiLevels_, level);
}

void SystemData::setDataSkinInfoList(const Json& rows) {
    // The table is not cleared first: new rows join the old ones, and a skin that is already known
    // keeps its earlier item.
    for (const Json& row : rows) {
        const SkinInfo skin{.itemSeq = row.getInt("item_seq"), .skinSeq = row.getInt("skin_seq")};
        skins_.emplace(skin.skinSeq, skin);
    }
}

int SystemData::findItemSeqToSkinSeq(int skinSeq) const {
    return valueOrZero(skins_, skinSeq).itemSeq;
}

void SystemData::setNotices(Notices notices) {
    notices_ = std::move(notices);
    // Walks the member, because the parameter has just been moved from.
    for (const auto& notice : notices_) downLoadNoticeImage(*notice);
}

void SystemData::downLoadNoticeImage(const Notice& notice) {
    // A picture that is already there is not fetched again, so setting the same notices twice
    // costs no second download.
    if (!NoticeImageFile::exists(notice)) NoticeImageFile::download(notice);
}

LeagueRankInfo SystemData::createRankInfo(const Json& row) {
    return {.user_seq = row.getInt("user_seq"),
            .name = row.getString("name"),
            .league_point = row.getInt("league_point"),
            .item_seq = row.getInt("item_seq"),
            .rank = row.getInt("rank"),
            .yesterday_rank = row.getInt("yesterday_rank"),
            .rank_change = row.getInt("rank_change")};
}
