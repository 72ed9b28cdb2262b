/*
 * Keeps the item catalogue and the rule tables in one SQLite file, and turns rows into the game's
 * types and back. createDatabase has to run first: until a file is open, a save returns false and
 * a read gives an empty result. Saves go through TableWriter, one transaction per call, and reads
 * go through readTable. Columns are matched by position both ways, so a table's definition, its
 * save method and its read method must change together. initItemData then fills the catalogue in
 * memory and the player's inventory from the stored parts.
 */
#include "core/database/DatabaseManager.h"

#include <fmt/core.h>

#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "core/text/StringUtils.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"

using namespace engine;

namespace {

constexpr std::string_view kFileName = "save.db3";
// startAfresh copies its bytes into the new save file. If it cannot be read, empty content is
// written instead, which SQLite opens as a database without tables.
constexpr std::string_view kSeedFile = "dict.db";

/// How far the schema has been built: 0 nothing, 1 all but the skins, 2 everything.
constexpr std::string_view kSchemaLevelKey = "db_version";
constexpr int kCompleteSchema = 2;

// The pieces of a CREATE TABLE statement.
struct Table {
    std::string_view name;
    std::string_view columns;

    // Without IF NOT EXISTS, creating a table that is already there returns an error and leaves
    // the table as it was.
    std::string creation() const { return fmt::format("CREATE TABLE {} ({})", name, columns); }
};

// Columns count from 0 in partOf, from item_name at 0 to and_version at 18. The key is inven_seq
// alone, so of two saved parts with the same inventory number only the later one remains.
constexpr Table kParts{
    "avatar_parts",
    "item_name TEXT NOT NULL, item_seq INTEGER NOT NULL, inven_seq INTEGER NOT NULL, grade INTEGER, "
    "is_equip INTEGER DEFAULT 0, atk INTEGER, def INTEGER, hp INTEGER, upgrade_atk INTEGER, upgrade_hp INTEGER, "
    "finish_command_success_count INTEGER, skill_type INTEGER, skill_value REAL, finish_command TEXT, "
    "upgrade INTEGER DEFAULT 0, count INTEGER DEFAULT 0, itemStatusType INTEGER DEFAULT 0, "
    "ios_version TEXT NOT NULL, and_version TEXT NOT NULL, PRIMARY KEY(inven_seq)"};
/// Whatever their names say, max_point holds the entry points and min_point the list of items.
constexpr Table kLeagues{
    "league",
    "league_info INTEGER NOT NULL, max_point INTEGER NOT NULL, min_point INTEGER NOT NULL, PRIMARY KEY(league_info)"};
// One row per level; grade_1 to grade_4 hold the prices with index 0 to 3.
constexpr Table kNextLevels{
    "item_next_level_info",
    "level INTEGER NOT NULL, need_count INTEGER DEFAULT 0, grade_1 INTEGER DEFAULT 0, grade_2 INTEGER DEFAULT 0, "
    "grade_3 INTEGER DEFAULT 0, grade_4 INTEGER DEFAULT 0, PRIMARY KEY(level)"};
// The key is the pair of grade and type, because the same grade occurs once under each type.
constexpr Table kLevelGains{"item_level_up_info",
                            "item_grade INTEGER NOT NULL, item_power INTEGER NOT NULL, item_hp INTEGER NOT NULL, "
                            "item_type INTEGER NOT NULL, PRIMARY KEY(item_grade, item_type)"};
constexpr Table kAiLevels{
    "ai_level",
    "level INTEGER, special INTEGER, attack_random REAL, attack REAL, item_random REAL, item REAL, PRIMARY KEY(level)"};
// Kept out of kFirstTables because it belongs to schema level 2: createTables adds it to a level 1
// file, and removeAllDataTable passes it by.
constexpr Table kSkins{"skin_info",
                       "skin_seq INTEGER NOT NULL UNIQUE, item_seq INTEGER NOT NULL, PRIMARY KEY(skin_seq)"};

/// The tables of schema level 1, which a logout empties.
constexpr std::array kFirstTables{kParts, kLeagues, kNextLevels, kLevelGains, kAiLevels};

/// Writes rows into a table in one transaction, and goes on after a row that fails.
class TableWriter {
public:
    // Holds a reference to the file and views of the names, so these must outlive the writer.
    // Nothing but commit() ends the transaction begun here, so a save method has to reach it on
    // every path.
    TableWriter(const SqliteFile& file, const Table& table, std::string_view logName = {})
        : file_(file), table_(table.name), logName_(logName.empty() ? table.name : logName) {
        file_.run("BEGIN");
    }

    // Builds one placeholder per value: a skin row of two values gives "VALUES (?, ?)". No columns
    // are named, so the row needs a value for every column, in the order of the table's
    // definition.
    void replace(std::initializer_list<SqliteFile::Value> row) {
        std::string parameters = "?";
        for (std::size_t column = 1; column < row.size(); ++column) parameters += ", ?";
        check(file_.run(fmt::format("INSERT OR REPLACE INTO {} VALUES ({})", table_, parameters), row));
    }

    /// Whether every row was written.
    bool commit() {
        // A failed COMMIT can leave the transaction open, and the next writer's BEGIN would then
        // fail; the ROLLBACK ends it. A row that failed earlier does not stop the commit: the
        // other rows are stored, and the result is still false.
        if (!check(file_.run("COMMIT"))) file_.run("ROLLBACK");
        return complete_;
    }

private:
    // Passes on whether the call succeeded, and records a failure for the result of commit().
    bool check(int result) {
        if (result == 0) return true;
        log("insert data failed! {} {}", logName_, result);
        complete_ = false;
        return false;
    }

    const SqliteFile& file_;
    std::string_view table_;
    std::string_view logName_;
    // Only ever goes from true to false, so one bad row decides the result, while an empty list
    // counts as fully written.
    bool complete_ = true;
};

// Columns arrive in the table's own order, which the visitors rely on. After an error midway, the
// rows already visited stay with the caller.
void readTable(const SqliteFile& file, const Table& table, const std::function<void(const SqliteFile::Row&)>& visit) {
    const int result = file.forEachRow(fmt::format("SELECT * FROM {}", table.name), visit);
    if (result != 0) log("read table failed : {} {}", table.name, result);
}

// Rebuilds a part from the columns that saveAvatar writes.
Ref<AvatarParts> partOf(const SqliteFile::Row& row) {
    // These columns are read as integers and then widened to float, so a stored 12.5 comes back as
    // 12.
    const auto whole = [&row](int column) { return static_cast<float>(row.integer(column)); };
    PartValues values{.itemSeq = row.integer(1),
                      .isWear = row.integer(4) == 1,
                      .type = AvatarParts::getItemTypeToItemSeq(row.integer(1)),
                      .name = row.text(0),
                      .invenSeq = row.integer(2),
                      .damage = whole(5),
                      .defence = whole(6),
                      .health = whole(7),
                      .upgradeDamage = whole(8),
                      .upgradeHealth = whole(9),
                      .grade = ItemRank{row.integer(3)},
                      .level = row.integer(14),
                      .count = row.integer(15),
                      .finishSuccessCount = row.integer(10),
                      .itemStatusType = ItemStatusType{row.integer(16)},
                      .iosVersion = row.text(17),
                      .andVersion = row.text(18)};
    // A row has room for one skill and no column for that skill's grade, so the skill takes the
    // grade of the part.
    if (const SkillType skill{row.integer(11)}; skill != SkillType::None) {
        values.skills = {{skill, row.real(12), values.grade}};
    }
    // Comes after the other values because the conversion also needs the part's name and type.
    // Empty text means that the part has no finish command.
    if (const std::string digits = row.text(13); !digits.empty()) {
        values.finishCommand = AvatarParts::stringToFinishCommand(digits, values.name, values.type);
    }
    return makeRef<AvatarParts>(std::move(values));
}

// Writes the buttons without a separator: 1, 3, 2 becomes "132". The text therefore keeps them
// apart only while each is a single digit. No command gives an empty text, which partOf reads as
// none.
std::string digitsOf(const std::optional<FinishCommand>& command) {
    std::string digits;
    if (command) {
        for (const int button : command->buttons) digits += std::to_string(button);
    }
    return digits;
}

/// Compares dotted versions number by number; a missing number counts as 0.
bool isAtLeast(std::string_view version, std::string_view required) {
    // Only this list needs padding, since a shorter list that matches so far would compare as
    // less: "1.2" becomes 1, 2, 0 and so satisfies "1.2.0". Numbers are compared as such, so
    // "1.10" satisfies "1.9".
    std::vector<int> have = StringUtils::toIntList(version, ".");
    const std::vector<int> need = StringUtils::toIntList(required, ".");
    have.resize(std::max(have.size(), need.size()));
    return !std::ranges::lexicographical_compare(have, need);
}

}  // namespace

void DatabaseManager::createDatabase() {
    const auto path = Files::get().writableFolder() / kFileName;
    std::error_code ignored;
    // The overload with an error code does not throw; a failed lookup counts as no file and leads
    // to a fresh one.
    if (std::filesystem::exists(path, ignored)) {
        open(path);
        // Has to come before isSound, which also asks for the skins table: a level 1 file would
        // otherwise be taken for a damaged one and lose its contents.
        createTables();
        if (isSound()) return;
        log("{} is damaged, and is made afresh", kFileName);
    }
    startAfresh(path);
}

// A failure is only logged here. Later statements then return an error, so isSound answers false
// and createDatabase starts afresh.
void DatabaseManager::open(const std::filesystem::path& path) {
    if (const int result = file_.open(path); result != 0) {
        log("open database failed,  number{}", result);
    } else {
        log("open database");
    }
}

// The connection is closed before its file is overwritten. The level goes back to 0 so that
// createTables does not return early on the value kept from the old file.
void DatabaseManager::startAfresh(const std::filesystem::path& path) {
    file_.close();
    KeyValueStore::get().setInt(kSchemaLevelKey, 0);
    forgetTableVersions();
    writeFile(path, Files::get().read(kSeedFile).value_or(""));
    open(path);
    createTables();
}

bool DatabaseManager::isSound() const {
    std::string verdict;
    file_.forEachRow("PRAGMA quick_check(1)", [&](const auto& row) { verdict = row.text(0); });
    // The statement cannot be prepared when the table is missing. A table without rows still
    // returns 0, so emptied tables pass.
    const auto exists = [this](const Table& table) {
        return file_.run(fmt::format("SELECT 1 FROM {} LIMIT 1", table.name)) == 0;
    };
    return verdict == "ok" && std::ranges::all_of(kFirstTables, exists) && exists(kSkins);
}

// Brings the file from its stored level to the complete one: level 0 creates all the tables, level
// 1 only the skins, and level 2 returns at once.
void DatabaseManager::createTables() {
    auto& store = KeyValueStore::get();
    const int level = store.getInt(kSchemaLevelKey);
    if (level >= kCompleteSchema) return;

    file_.run("BEGIN");
    if (level < 1) {
        for (const Table& table : kFirstTables) file_.run(table.creation());
    }
    const int result = file_.run(kSkins.creation());
    file_.run("COMMIT");
    // The skins are created last, and their result decides whether the level rises. On an error
    // the level stays, so the next call tries again.
    if (result == 0) {
        store.setInt(kSchemaLevelKey, kCompleteSchema);
    } else {
        log("create table failed : {}", result);
    }
    store.flush();
}

// Deletes rows but keeps the tables, and goes on after a failure. Neither the stored table
// versions nor the catalogue in memory change; forgetTableVersions is a separate call.
void DatabaseManager::removeAllDataTable() {
    for (const Table& table : kFirstTables) {
        const int result = file_.run(fmt::format("DELETE FROM {}", table.name));
        if (result != 0) log("remove all data table failed : {}", result);
    }
}

void DatabaseManager::forgetTableVersions() {
    for (const auto key : storeKey::kTableVersions) KeyValueStore::get().setString(key, storeKey::kNoTableVersion);
}

// Null entries are skipped without counting as failures. Only a part's first skill is stored.
bool DatabaseManager::saveAvatar(const PartList& parts) {
    TableWriter writer(file_, kParts, "item");
    for (const auto& part : parts) {
        if (!part) continue;
        const PartValues& values = part->values();
        const SkillInfo skill = values.skills.empty() ? SkillInfo() : values.skills.front();
        // The order is that of the columns in kParts. The text made by digitsOf lives until this
        // statement ends, which is long enough because replace() runs the insert before it
        // returns.
        writer.replace({values.name, values.itemSeq, values.invenSeq, static_cast<int>(values.grade),
                        values.isWear ? 1 : 0, values.damage, values.defence, values.health, values.upgradeDamage,
                        values.upgradeHealth, values.finishSuccessCount, static_cast<int>(skill.type), skill.value,
                        digitsOf(values.finishCommand), values.level, values.count,
                        static_cast<int>(values.itemStatusType), values.iosVersion, values.andVersion});
    }
    return writer.commit();
}

PartList DatabaseManager::getAvatarPartList() const {
    PartList parts;
    readTable(file_, kParts, [&](const auto& row) { parts.push_back(partOf(row)); });
    return parts;
}

bool DatabaseManager::saveLeagueList(const SystemData::Leagues& leagues) {
    TableWriter writer(file_, kLeagues);
    for (const auto& [number, league] : leagues) {
        // The item list goes into a column declared INTEGER. SQLite keeps text such as "101:102"
        // there as it is, and turns a lone "101" into a number, which text() gives back as "101".
        writer.replace({number, league.getAdvanceLeaguePoint(), league.getItemListText()});
    }
    return writer.commit();
}

std::vector<League> DatabaseManager::getLeagueList() const {
    std::vector<League> leagues;
    readTable(file_, kLeagues, [&](const auto& row) {
        leagues.emplace_back(row.integer(0), row.integer(1), StringUtils::toIntList(row.text(2), ":"));
    });
    return leagues;
}

bool DatabaseManager::saveAILevelList(const SystemData::AiLevels& levels) {
    TableWriter writer(file_, kAiLevels);
    for (const auto& [level, ai] : levels) {
        // Each random value comes before its plain counterpart, as in the table: attack_random is
        // column 2 and attack column 3.
        writer.replace({level, ai.special, ai.attack_random, ai.attack, ai.item_random, ai.item});
    }
    return writer.commit();
}

SystemData::AiLevels DatabaseManager::getAILevelList() const {
    SystemData::AiLevels levels;
    readTable(file_, kAiLevels, [&](const auto& row) {
        // Designated initialisers must follow the order of the struct's fields, not that of the
        // columns, hence column 3 before column 2.
        levels.emplace(row.integer(0), AiLevel{.special = row.integer(1),
                                               .attack = row.real(3),
                                               .attack_random = row.real(2),
                                               .item = row.real(5),
                                               .item_random = row.real(4)});
    });
    return levels;
}

bool DatabaseManager::saveSkinInfoList(const SystemData::Skins& skins) {
    TableWriter writer(file_, kSkins);
    for (const auto& [skinSeq, skin] : skins) writer.replace({skinSeq, skin.itemSeq});
    return writer.commit();
}

SystemData::Skins DatabaseManager::getSkinInfoList() const {
    SystemData::Skins skins;
    readTable(file_, kSkins, [&](const auto& row) {
        // The skin's number serves both as the map's key and as a field of the entry.
        skins.emplace(row.integer(0), SystemData::SkinInfo{.itemSeq = row.integer(1), .skinSeq = row.integer(0)});
    });
    return skins;
}

bool DatabaseManager::saveItemNextLevelInfoList(const SystemData::ItemNextLevelInfo& table) {
    TableWriter writer(file_, kNextLevels);
    // A copy, in which a level without a price reads as 0.
    auto prices = table.prices;
    // The levels come from the copies, so a level that has only a price is not written. Level 5
    // with 10 copies and a single first price of 300 becomes the row 5, 10, 300, 0, 0, 0.
    for (const auto& [level, copies] : table.copies) {
        writer.replace({level, copies, prices[0][level], prices[1][level], prices[2][level], prices[3][level]});
    }
    return writer.commit();
}

SystemData::ItemNextLevelInfo DatabaseManager::getItemNextLevelInfoList() const {
    SystemData::ItemNextLevelInfo table;
    readTable(file_, kNextLevels, [&](const auto& row) {
        const int level = row.integer(0);
        table.copies.emplace(level, row.integer(1));
        int column = 2;
        for (auto& prices : table.prices) {
            // The column moves on even when the price is 0, which keeps the later prices in their
            // places. A 0 is not entered, so the zeros that saving filled in do not come back as
            // prices.
            if (const int price = row.integer(column++); price != 0) prices.emplace(level, price);
        }
    });
    table.logSizes("getItemNextLevelInfoList");
    return table;
}

bool DatabaseManager::saveItemLevelUpInfoList(const SystemData::ItemLevelUpInfoList& list) {
    TableWriter writer(file_, kLevelGains);
    for (const auto& [type, table] : list.tables) {
        for (const auto& [grade, gain] : table) {
            // The type is the outer key of the tables but the last column of the row.
            writer.replace({static_cast<int>(grade), gain.power, gain.health, static_cast<int>(type)});
        }
    }
    return writer.commit();
}

SystemData::ItemLevelUpInfoList DatabaseManager::getItemLevelUpInfoList() const {
    SystemData::ItemLevelUpInfoList list;
    readTable(file_, kLevelGains, [&](const auto& row) {
        list.add({ItemRank{row.integer(0)}, row.integer(1), row.integer(2), ItemStatusType{row.integer(3)}});
    });
    return list;
}

// The client version must already be set in UserInfo, as it decides which parts enter the
// inventory. Pointers that findPart gave out earlier belong to the replaced catalogue.
void DatabaseManager::initItemData() {
    catalogue_ = getAvatarPartList();

    auto& player = UserInfo::getInstance();
    const std::string& clientVersion = player.getUserIDInfo().version;
    player.clearInven();
    for (const auto& part : catalogue_) {
        log("item version ({}) {} <= {}", part->getPrintName(), part->getAndVersion(), clientVersion);
        // The inventory gets its own object, so wearing or changing a part there leaves the
        // catalogue's entry alone.
        if (isAtLeast(clientVersion, part->getAndVersion())) player.addInvenItem(makeRef<AvatarParts>(part->values()));
    }
    log("initItemData : {}", player.getInven().size());
}

// Builds a new outfit at each call, from the inventory and not from the catalogue. It shares the
// inventory's parts, and is null when no slot can be filled.
Ref<Avatar> DatabaseManager::getAvatar() {
    return Avatar::getEquipAvatarForInven(UserInfo::getInstance().getInven());
}
