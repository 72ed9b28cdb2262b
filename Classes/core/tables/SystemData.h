#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment/PartTypes.h"
#include "core/tables/TableRecords.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "online/league/League.h"

class Json;
class Notice;

/// The balance tables and the notices that the server hands out. A lookup gives 0 or null for a key that its table
/// lacks, and of two rows with one key the first counts.
class SystemData : public engine::Singleton<SystemData> {
public:
    using ByLevel = std::map<int, int>;

    /// What it takes to raise a part from each level.
    struct ItemNextLevelInfo {
        void logSizes(std::string_view source) const;

        /// Gold, by grade.
        std::array<ByLevel, 4> prices;
        ByLevel copies;

        bool operator==(const ItemNextLevelInfo&) const = default;
    };

    /// What each level adds.
    struct ItemLevelUpInfo {
        ItemRank grade = ItemRank::C;
        int power = 0;
        int health = 0;
        ItemStatusType type = ItemStatusType::None;

        bool operator==(const ItemLevelUpInfo&) const = default;
    };

    struct ItemLevelUpInfoList {
        /// Drops a row of an unknown type.
        void add(const ItemLevelUpInfo& row);

        std::map<ItemStatusType, std::map<ItemRank, ItemLevelUpInfo>> tables;

        bool operator==(const ItemLevelUpInfoList&) const = default;
    };

    struct SkinInfo {
        int itemSeq = 0;
        int skinSeq = 0;

        bool operator==(const SkinInfo&) const = default;
    };

    using Leagues = std::map<int, League>;
    using AiLevels = std::map<int, AiLevel>;
    using Skins = std::map<int, SkinInfo>;
    using Notices = std::vector<engine::Ref<Notice>>;

    // Each table is set from its section of the reply, or from the local database.

    void setUserNextLevelInfo(const Json& rows);
    void setUserNextLevelInfo(ItemNextLevelInfo table) { nextLevel_ = std::move(table); }
    const ItemNextLevelInfo& getUserNextLevelInfo() const { return nextLevel_; }
    int getUserNextLevelCount(int level) const;
    int getUserNextLevelPrice(ItemRank grade, int level) const;
    const ByLevel& getUserNextLevelPriceList(ItemRank grade) const;
    /// The highest level that has a price.
    int getUserNextLevelMax(ItemRank grade) const;

    void setItemLevelUpInfo(const Json& rows);
    void setItemLevelUpInfoList(ItemLevelUpInfoList list) { levelGains_ = std::move(list); }
    const ItemLevelUpInfoList& getItemLevelUpInfoList() const { return levelGains_; }
    const ItemLevelUpInfo* getItemLevelUpInfo(ItemRank grade, ItemStatusType kind) const;
    int getItemLevelUpInfoPower(ItemRank grade, ItemStatusType kind) const;
    int getItemLevelUpInfoHP(ItemRank grade, ItemStatusType kind) const;

    void setChestPointList(const Json& rows);
    int getChestOpenPoint(int chestType) const;

    void setLeagueList(const Json& rows);
    void setLeagueList(const std::vector<League>& leagues);
    const Leagues& getLeagueList() const { return leagues_; }
    /// The league that the points reach.
    int parseLeagueSeqToLeaguePoint(int points) const;

    void setAILevelInfo(const Json& rows);
    void setAILevelInfo(AiLevels levels) { aiLevels_ = std::move(levels); }
    const AiLevels& getAILevelList() const { return aiLevels_; }
    /// All zeros for an unknown level.
    AiLevel getAILevel(int level) const;

    /// Adds to the table.
    void setDataSkinInfoList(const Json& rows);
    void setSkinInfoList(Skins skins) { skins_ = std::move(skins); }
    const Skins& getSkinInfoList() const { return skins_; }
    /// The item that a skin belongs to.
    int findItemSeqToSkinSeq(int skinSeq) const;

    /// Also fetches the pictures that are not on the disk yet.
    void setNotices(Notices notices);
    const Notices& getNotices() const { return notices_; }
    static void downLoadNoticeImage(const Notice& notice);

    static LeagueRankInfo createRankInfo(const Json& row);
    void setAllRanks(std::vector<LeagueRankInfo> ranks) { ranks_ = std::move(ranks); }
    const std::vector<LeagueRankInfo>& getAllRanks() const { return ranks_; }

    /// Whether the intro tutorial demonstrates a finish move.
    bool getIsOnTutorialFinish() const { return tutorialFinish_; }
    void setOnTutorialFinish(bool on) { tutorialFinish_ = on; }
    const std::string& getContestRefundDescription() const { return refundDescription_; }
    void setContestRefundDescription(std::string_view text) { refundDescription_ = text; }
    const std::string& getContestRefundUrl() const { return refundUrl_; }
    void setContestRefundUrl(std::string_view url) { refundUrl_ = url; }

private:
    ItemNextLevelInfo nextLevel_;
    ItemLevelUpInfoList levelGains_;
    std::map<int, int> chestPoints_;
    Leagues leagues_;
    AiLevels aiLevels_;
    Skins skins_;
    Notices notices_;
    std::vector<LeagueRankInfo> ranks_;
    bool tutorialFinish_ = false;
    std::string refundDescription_;
    std::string refundUrl_;
};
