/*
 * Builds one Tables value from the JSON files under the assets folder. loadTables runs the reads
 * in a fixed order: the catalogue comes first and the economy precedes the shop, because later
 * rows are checked against the parts and chests already loaded. The row readers are plain
 * functions that turn one JSON object into one struct and throw on a value they cannot accept.
 * readTable wraps each file and puts its path in front of the message, so a bad row anywhere stops
 * the load and no half-filled Tables is returned.
 */
#include "tables/Tables.h"

#include "base/Files.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {
namespace {

// In seconds. The JSON gives waits in minutes and hours, while the tables hold seconds.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

// Compares the text with each name in turn and throws if none fits, so a misspelt word stops the
// load instead of becoming a default. Callers must spell out Value, since it cannot be deduced
// from nested braces.
template <typename Value>
Value readChoice(const Json& json, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [name, value] : choices) {
        if (json.asText() == name) return value;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not known", json.asText()));
}

// A currency that the row leaves out counts as 0, so {"gold": 50} gives 50 gold, no cash and no
// hearts.
Money readMoney(const Json& json) {
    return {json.intOr("gold", 0), json.intOr("cash", 0), json.intOr("heart", 0)};
}

// A missing key gives 0 to 0. A present one needs exactly two numbers in rising order: [5, 5]
// passes as a fixed amount, while [5, 3] and [5] throw.
Range readRange(const Json& json, std::string_view key) {
    if (!json.has(key)) return {};
    const std::vector<int> ends = json[key].asInts();
    if (ends.size() != 2 || ends[0] > ends[1]) throw std::runtime_error(fmt::format("\"{}\" is no range", key));
    return {ends[0], ends[1]};
}

/// 0 when the row names no part.
int readPart(const Json& row, const Catalogue& catalogue) {
    // An absent key and a written 0 mean the same and skip the check. Any other number must be in
    // the catalogue, which therefore has to be loaded first.
    const int itemSeq = row.intOr("item_seq", 0);
    if (itemSeq != 0 && !catalogue.hasPart(itemSeq)) {
        throw std::runtime_error(fmt::format("part {} is not in the catalogue", itemSeq));
    }
    return itemSeq;
}

/// 0 when the row names no chest.
int readBoxType(const Json& row, const Economy& economy) {
    // Looks the type up in economy.chests, so it gives a true answer only after readEconomy has
    // filled that map.
    const int boxType = row.intOr("box_type", 0);
    if (boxType != 0 && !economy.chests.contains(boxType)) {
        throw std::runtime_error(fmt::format("there is no chest of type {}", boxType));
    }
    return boxType;
}

VersusRule::Points readPoints(const Json& json) {
    return {json["league"].asInt(), json["chest"].asInt()};
}

void readEconomy(const Json& file, Economy& economy) {
    economy.starter = readMoney(file["starter"]);
    for (const Json& day : file["attendance"].elements()) economy.attendance.push_back(readMoney(day));
    for (const Json& row : file["chests"].elements()) {
        // A later row with the same box_type replaces the earlier one. A chest without
        // "prize_grade" keeps an empty optional, which differs from a grade of 0.
        economy.chests[row["box_type"].asInt()] = {
            .gold = readRange(row, "gold"),
            .cash = readRange(row, "cash"),
            .heart = readRange(row, "heart"),
            .parts = row["parts"].asInt(),
            .copies = readRange(row, "copies"),
            .prizeGrade = row.has("prize_grade") ? std::optional(row["prize_grade"].asInt()) : std::nullopt};
    }
    const Json& free = file["free_chest"];
    // The values are matched to the fields by position and are all ints, so two swapped entries
    // would still compile. A special life of 2 hours becomes 2 * 3600 = 7200 seconds.
    economy.freeChest = {free["wait_minutes"].asInt() * kMinute, free["special_life_hours"].asInt() * kHour,
                         free["box_type"].asInt(), free["special_box_type"].asInt()};
    const Json& arcade = file["arcade"];
    // Also matched by position: the order here must stay that of the fields in ArcadeRule.
    economy.arcade = {arcade["base_gold"].asInt(), arcade["gold_per_stage"].asInt(),
                      arcade["first_clear_percent"].asInt(), arcade["consolation_percent"].asInt(),
                      arcade["drop_percent"].asInt()};
    const Json& versus = file["versus"];
    // The four Points share one type, so the compiler cannot notice if win, draw, loss and streak
    // bonus change places.
    economy.versus = {readPoints(versus["win"]),        readPoints(versus["draw"]),
                      readPoints(versus["loss"]),       readPoints(versus["streak_bonus"]),
                      versus["longest_streak"].asInt(), versus["chest_cycle"].asInts()};
    // The currencies stand in the row beside "charge_seq", which is why the whole row is passed to
    // readMoney.
    for (const Json& row : file["adverts"].elements()) economy.adverts[row["charge_seq"].asInt()] = readMoney(row);
    economy.advertWaitSeconds = file["advert_wait_seconds"].asInt();
}

MissionChain readChain(const Json& row, const Catalogue& catalogue) {
    MissionChain chain;
    chain.type = readChoice<MissionType>(
        row["type"], {{"ongoing", MissionType::Ongoing}, {"daily", MissionType::Daily}, {"event", MissionType::Event}});
    // The names on the left are the vocabulary of missions.json. A new kind needs an entry here as
    // well as in the enum, or its rows throw.
    chain.kind = readChoice<MissionKind>(row["counts"], {{"arcade_wins", MissionKind::ArcadeWins},
                                                         {"versus_fights", MissionKind::VersusFights},
                                                         {"versus_wins", MissionKind::VersusWins},
                                                         {"finish_moves", MissionKind::FinishMoves},
                                                         {"items_used", MissionKind::ItemsUsed},
                                                         {"upgrades", MissionKind::Upgrades},
                                                         {"chests_opened", MissionKind::ChestsOpened},
                                                         {"days_attended", MissionKind::DaysAttended},
                                                         {"battles", MissionKind::Battles},
                                                         {"shop_purchases", MissionKind::ShopPurchases},
                                                         {"stage_reached", MissionKind::StageReached},
                                                         {"league_points_reached", MissionKind::LeaguePointsReached},
                                                         {"streak_reached", MissionKind::StreakReached}});
    chain.reward = readChoice<MissionReward>(row["reward"], {{"heart", MissionReward::Heart},
                                                             {"gold", MissionReward::Gold},
                                                             {"cash", MissionReward::Cash},
                                                             {"part", MissionReward::Part}});
    // Stays 0 for a chain whose row names no part.
    chain.itemSeq = readPart(row, catalogue);
    for (const Json& step : row["steps"].elements()) {
        chain.steps.push_back(
            {step["seq"].asInt(), step["target"].asInt(), step["amount"].asInt(), step["name"].asText()});
    }
    // Guarantees that each chain in the finished tables has at least one step.
    if (chain.steps.empty()) throw std::runtime_error("a chain has no steps");
    return chain;
}

// Reads only the price side, which shop products and the by-grade character prices have in common.
// The other fields keep their defaults.
Product readPriced(const Json& row) {
    Product product;
    // "cash" in the data means crosses, while "money" means real money.
    product.currency = readChoice<Currency>(
        row["pay"], {{"gold", Currency::Gold}, {"cash", Currency::Crosses}, {"money", Currency::RealMoney}});
    product.price = row["price"].asInt();
    // A row without "copies" means one copy, although the struct itself starts at 0.
    product.copies = row.intOr("copies", 1);
    return product;
}

// Needs the catalogue and the chests in tables to be complete, because the row's part and chest
// are checked against them.
Product readProduct(const Json& row, const Tables& tables) {
    Product product = readPriced(row);
    product.seq = row["seq"].asInt();
    // There is no word for ProductType::Character, so a row in "products" cannot claim that type.
    product.type = readChoice<ProductType>(row["type"], {{"hearts", ProductType::Hearts},
                                                         {"gold", ProductType::Gold},
                                                         {"crosses", ProductType::Crosses},
                                                         {"package", ProductType::Package},
                                                         {"chest", ProductType::Chest}});
    product.name = row["name"].asText();
    product.fullPrice = row.intOr("full_price", 0);
    // What the buyer receives, from keys in the same row: "cash" here is an amount gained, whereas
    // "pay": "cash" above says how the price is paid.
    product.money = readMoney(row);
    product.boxType = readBoxType(row, tables.economy);
    product.itemSeq = readPart(row, tables.catalogue);
    product.firstBonus = row.intOr("first_bonus", 0);
    product.packageType = row.intOr("package_type", 0);
    product.limitedSet = row.intOr("limited_set", 0);
    product.skinSeq = row.intOr("skin_seq", 0);
    product.limit = row.intOr("limit", 0);
    product.restocks = row.intOr("restocks", 0) != 0;
    // Only packages get a sale cycle; for other types the optional stays empty.
    if (product.type == ProductType::Package) product.sale = kWeek;
    return product;
}

void readShop(const Json& file, Tables& tables) {
    ShopTable& shop = tables.shop;
    for (const Json& row : file["products"].elements()) shop.products.push_back(readProduct(row, tables));
    const Json& characters = file["characters"];
    shop.characterSeqs = characters["seqs"].asInts();
    shop.characterRotation = {characters["rotation_hours"].asInt() * kHour};
    // The grade is not read from the row, so the order of the rows is all that links a price to
    // its grade.
    for (const Json& row : characters["by_grade"].elements()) shop.characterByGrade.push_back(readPriced(row));
    shop.firstPurchaseBoxType = readBoxType(file["first_purchase"], tables.economy);
    shop.firstPurchaseSet = file["first_purchase"]["set"].asInt();
    for (const Json& row : file["store_goods"].elements()) {
        // Keyed by "seq", so a repeated number replaces the earlier goods.
        shop.storeGoods[row["seq"].asInt()] = {row["product_id"].asText(), row["cash"].asInt()};
    }
    for (const Json& row : file["gifts"].elements()) {
        shop.gifts.push_back({row["seq"].asInt(), row["charge_total"].asInt(), readBoxType(row, tables.economy),
                              row.intOr("wing_seq", 0)});
    }
}

void readPeople(const Json& file, Tables& tables) {
    for (const Json& row : file["residents"].elements()) {
        tables.residents.push_back({row["name"].asText(), row["country"].asText(), row["points"].asInt(),
                                    row["set"].asInt(), row["level"].asInt(), row.intOr("wing_seq", 0)});
    }
    for (const Json& name : file["computer_names"].elements()) tables.computerNames.push_back(name.asText());
    for (const Json& code : file["computer_countries"].elements()) tables.computerCountries.push_back(code.asText());
}

// Parsing and reading both run inside the try, so a syntax error and a rejected value are reported
// alike, as a runtime_error that starts with the path. The unreadable-file error is thrown before
// it and so names the path just once.
template <typename Read>
void readTable(const std::filesystem::path& path, Read read) {
    const std::optional<std::string> text = readFile(path);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    try {
        read(Json::parse(*text));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace

Tables loadTables(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path own = assetsFolder / "data" / "server";
    Tables tables;
    // Must stay first, because the missions and the shop look parts up in it.
    readTable(assetsFolder / "data" / "catalogue.json", [&](const Json& file) { tables.catalogue = Catalogue(file); });
    readTable(own / "economy.json", [&](const Json& file) { readEconomy(file, tables.economy); });
    readTable(own / "missions.json", [&](const Json& file) {
        for (const Json& row : file.elements()) tables.missions.push_back(readChain(row, tables.catalogue));
    });
    // Must follow the economy: its chest types would otherwise be checked against an empty map and
    // throw.
    readTable(own / "shop.json", [&](const Json& file) { readShop(file, tables); });
    readTable(own / "people.json", [&](const Json& file) { readPeople(file, tables); });
    readTable(own / "notices.json", [&](const Json& file) {
        for (const Json& row : file.elements()) {
            tables.notices.push_back(
                {row["seq"].asInt(), row["event_type"].asInt(), row["poster"].asText(), row["title"].asText()});
        }
    });
    // Kept as parsed JSON, with none of its fields examined here.
    readTable(own / "contest.json", [&](const Json& file) { tables.contest = file; });
    return tables;
}

}  // namespace server
