#pragma once

#include "base/Json.h"
#include "base/Time.h"
#include "tables/Catalogue.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// Amounts of the three currencies; "cash" is crosses.
struct Money {
    int gold = 0;
    int cash = 0;
    int heart = 0;
};

struct Range {
    int min = 0;
    int max = 0;
};

/// What one type of chest may hold.
struct ChestRule {
    Range gold;
    Range cash;
    Range heart;
    /// How many different parts of the player's league, and how many copies of each.
    int parts = 0;
    Range copies;
    /// One more part of this grade, whatever the league.
    std::optional<int> prizeGrade;
};

struct FreeChestRule {
    int waitSeconds = 0;
    /// How long the newcomer's special chest stays once it is ready.
    int specialLifeSeconds = 0;
    int boxType = 0;
    int specialBoxType = 0;
};

struct ArcadeRule {
    int baseGold = 0;
    int goldPerStage = 0;
    int firstClearPercent = 0;
    int consolationPercent = 0;
    int dropPercent = 0;
};

struct VersusRule {
    struct Points {
        int league = 0;
        int chest = 0;
    };

    Points win;
    Points draw;
    Points loss;
    /// For each earlier win of the streak, up to `longestStreak` of them.
    Points streakBonus;
    int longestStreak = 0;
    /// The types of the league chests, in the order in which they come round.
    std::vector<int> chestCycle;
};

struct Economy {
    Money starter;
    std::vector<Money> attendance;
    std::map<int, ChestRule> chests;
    FreeChestRule freeChest;
    ArcadeRule arcade;
    VersusRule versus;
    /// By charge number.
    std::map<int, Money> adverts;
    int advertWaitSeconds = 0;
};

enum class MissionType { Ongoing = 1, Daily, Event };

/// What a mission counts. The last three are records that the player holds, not sums.
enum class MissionKind {
    ArcadeWins = 1,
    VersusFights = 2,
    VersusWins = 3,
    FinishMoves = 4,
    ItemsUsed = 5,
    Upgrades = 6,
    ChestsOpened = 7,
    DaysAttended = 8,
    Battles = 9,
    ShopPurchases = 10,
    StageReached = 13,
    LeaguePointsReached = 14,
    StreakReached = 15,
};

enum class MissionReward { Heart = 1, Gold, Cash, Part };

/// Missions that follow one another. The game wants one chain for each type and kind, with one sort of reward.
struct MissionChain {
    struct Step {
        int seq = 0;
        int target = 0;
        int amount = 0;
        std::string name;
    };

    MissionType type = MissionType::Ongoing;
    MissionKind kind = MissionKind::ArcadeWins;
    MissionReward reward = MissionReward::Gold;
    int itemSeq = 0;
    std::vector<Step> steps;
};

enum class ProductType { Hearts = 1, Gold, Crosses, Package, Chest, Character };
/// The first two are the numbers of "price_type".
enum class Currency { Gold = 2, Crosses = 3, RealMoney };

struct Product {
    int seq = 0;
    ProductType type = ProductType::Hearts;
    std::string name;
    Currency currency = Currency::Crosses;
    int price = 0;
    /// The crossed-out price of a package.
    int fullPrice = 0;

    Money money;
    int boxType = 0;
    int itemSeq = 0;
    int copies = 0;
    /// The crosses that come on top while the first-purchase offer is open.
    int firstBonus = 0;

    int packageType = 0;
    /// The set that a limited package fills, and the skin that the whole set earns.
    int limitedSet = 0;
    int skinSeq = 0;
    /// Purchases allowed; 0 is any number. The count starts again with each turn of `sale` if the product `restocks`.
    int limit = 0;
    bool restocks = false;
    std::optional<Cycle> sale;
};

/// A row of the track that real-money purchases fill.
struct Gift {
    int seq = 0;
    int chargeTotal = 0;
    int boxType = 0;
    int wingSeq = 0;
};

/// Crosses that the money shop sells through the platform's store, which sets their price.
struct StoreGoods {
    std::string productId;
    int cash = 0;
};

struct ShopTable {
    std::vector<Product> products;
    /// The product numbers of the parts on sale, and what a part of each grade costs.
    std::vector<int> characterSeqs;
    std::vector<Product> characterByGrade;
    Cycle characterRotation;
    /// The chest of the first cross purchase, which holds this set.
    int firstPurchaseBoxType = 0;
    int firstPurchaseSet = 0;
    std::vector<Gift> gifts;
    /// By charge number.
    std::map<int, StoreGoods> storeGoods;
};

/// A made-up player who keeps the ranking of a new server from being empty.
struct Resident {
    std::string name;
    std::string countryCode;
    int leaguePoint = 0;
    int set = 0;
    int level = 1;
    int wingSeq = 0;
};

struct Notice {
    int seq = 0;
    int eventType = 0;
    std::string poster;
    std::string title;
};

/// Everything that the server reads at start and never changes.
struct Tables {
    Catalogue catalogue;
    Economy economy;
    std::vector<MissionChain> missions;
    ShopTable shop;
    std::vector<Resident> residents;
    std::vector<std::string> computerNames;
    std::vector<std::string> computerCountries;
    std::vector<Notice> notices;
    Json contest;
};

/// Throws std::runtime_error that names the file at fault.
Tables loadTables(const std::filesystem::path& assetsFolder);

}  // namespace server
