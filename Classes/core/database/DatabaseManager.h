#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "core/database/SqliteFile.h"
#include "core/equipment/Avatar.h"
#include "core/tables/SystemData.h"
#include "engine/base/Singleton.h"

/// The local copy of the server's catalogue and tables, so that a login downloads only what has changed.
/// A failure is logged, and a table that cannot be read is empty.
class DatabaseManager : public engine::Singleton<DatabaseManager> {
public:
    /// Opens "save.db3". A missing or damaged file is made afresh, and the tables are then downloaded again.
    void createDatabase();
    void createTables();
    /// Empties every table but the skins.
    void resetDB() { removeAllDataTable(); }
    void removeAllDataTable();
    /// Makes the next login download every table.
    static void forgetTableVersions();

    // The writers replace the rows with the same keys and leave the others. They return whether every row was written.

    bool saveAvatar(const PartList& parts);
    bool saveLeagueList(const SystemData::Leagues& leagues);
    bool saveAILevelList(const SystemData::AiLevels& levels);
    bool saveSkinInfoList(const SystemData::Skins& skins);
    bool saveItemNextLevelInfoList(const SystemData::ItemNextLevelInfo& table);
    bool saveItemLevelUpInfoList(const SystemData::ItemLevelUpInfoList& list);

    PartList getAvatarPartList() const;
    std::vector<League> getLeagueList() const;
    SystemData::AiLevels getAILevelList() const;
    SystemData::Skins getSkinInfoList() const;
    SystemData::ItemNextLevelInfo getItemNextLevelInfoList() const;
    SystemData::ItemLevelUpInfoList getItemLevelUpInfoList() const;

    /// Reads the catalogue, and gives the local player separate copies of the parts that this client version may show.
    void initItemData();
    const PartList& getAllItems() const { return catalogue_; }
    void setAllItems(PartList parts) { catalogue_ = std::move(parts); }
    AvatarParts* findPart(int itemSeq) const { return findPartIn(catalogue_, itemSeq); }
    AvatarParts* findPart(std::string_view name, AvatarPartType type) const {
        return findPartIn(catalogue_, name, type);
    }
    /// What the local player wears.
    static engine::Ref<Avatar> getAvatar();

private:
    void open(const std::filesystem::path& path);
    void startAfresh(const std::filesystem::path& path);
    bool isSound() const;

    SqliteFile file_;
    PartList catalogue_;
};
