/*
 * Loads a player from the `player` row and four side tables, and writes one back. forEachColumn()
 * is the single list of the row's columns: rowSql() builds both statements from it, find() reads
 * by it and save() binds by it. The side tables go through loadCollections() and
 * saveCollections(), which compares the player with what is stored and writes only the
 * differences. Hearts are brought up to date on loading, but that reaches the database only with
 * the next save().
 */
#include "store/Players.h"

#include "base/Refusal.h"
#include "rules/Wallet.h"
#include "store/Database.h"

#include <fmt/format.h>

#include <type_traits>
#include <vector>

namespace server::players {
namespace {

/// Calls `visit(name, field)` for each column of the player's row, so that reading and writing cannot disagree.
template <typename PlayerType, typename Visit>
void forEachColumn(PlayerType& player, Visit visit) {
    // The order here decides the column order of the SELECT and the parameter order of the upsert.
    // A new stored field needs a line here and a column of the same name in the `player` table.
    visit("user_seq", player.userSeq);
    visit("name", player.name);
    visit("country_code", player.countryCode);
    visit("language", player.language);
    visit("device_type", player.deviceType);
    visit("push_wanted", player.pushWanted);
    visit("gold", player.gold);
    visit("cash", player.cash);
    visit("rare_ticket", player.rareTicket);
    visit("heart", player.heart);
    visit("heart_since", player.heartSince);
    visit("clear_stage", player.clearStage);
    visit("stage_paid", player.stagePaid);
    visit("single_level", player.singleLevel);
    visit("multi_level", player.multiLevel);
    visit("finish_count", player.finishCount);
    visit("league", player.league);
    visit("league_point", player.leaguePoint);
    visit("max_league_point", player.maxLeaguePoint);
    visit("dawn_point", player.dawnPoint);
    visit("dawn_day", player.dawnDay);
    visit("win", player.win);
    visit("lose", player.lose);
    visit("draw", player.draw);
    visit("streak", player.streak);
    visit("max_streak", player.maxStreak);
    visit("box_type", player.boxType);
    visit("achieve_point", player.achievePoint);
    visit("league_chests", player.leagueChests);
    visit("box_tutorial", player.boxTutorial);
    visit("free_box_at", player.freeBoxAt);
    visit("special_box_until", player.specialBoxUntil);
    visit("attend_day", player.attendDay);
    visit("attend_again_at", player.attendAgainAt);
    visit("advert_again_at", player.advertAgainAt);
    visit("charge_total", player.chargeTotal);
    visit("first_cross_offer", player.firstCrossOffer);
    visit("wing_seq", player.wingSeq);
    visit("skin_seq", player.skinSeq);
}

struct RowSql {
    std::string select;
    std::string upsert;
};

// Built on the first call and kept. The names come from visiting an empty Player, whose values are
// ignored. For the two columns user_seq and name, the upsert would read: INSERT INTO player
// (user_seq, name) VALUES (?, ?) ON CONFLICT (user_seq) DO UPDATE SET (user_seq, name) =
// (excluded.user_seq, excluded.name). An existing row is thus updated in place.
const RowSql& rowSql() {
    static const RowSql sql = [] {
        std::vector<std::string_view> columns;
        const Player any;
        forEachColumn(any, [&](std::string_view name, const auto&) { columns.push_back(name); });
        const std::string names = fmt::format("{}", fmt::join(columns, ", "));
        return RowSql{fmt::format("SELECT {} FROM player WHERE user_seq = ?", names),
                      fmt::format("INSERT INTO player ({0}) VALUES ({1}) ON CONFLICT (user_seq) DO UPDATE SET ({0}) = "
                                  "(excluded.{2})",
                                  names, fmt::join(std::vector<char>(columns.size(), '?'), ", "),
                                  fmt::join(columns, ", excluded."))};
    }();
    return sql;
}

// Needs `userSeq` to be set, and adds to the collections without clearing them, so it expects them
// empty. The column numbers follow the order in each SELECT.
void loadCollections(Database& database, Player& player) {
    Statement part = database.query("SELECT item_seq, copies, level, worn, finish_count FROM part WHERE user_seq = ?",
                                    player.userSeq);
    while (part.next()) {
        player.parts[part.integer(0)] = {part.integer(1), part.integer(2), part.integer(3) != 0, part.integer(4)};
    }
    Statement mission =
        database.query("SELECT chain, turn, count, paid_steps FROM mission WHERE user_seq = ?", player.userSeq);
    while (mission.next()) {
        player.missions[mission.integer(0)] = {mission.integer(1), mission.integer(2), mission.integer(3)};
    }
    Statement bought =
        database.query("SELECT product_seq, turn, count FROM purchase WHERE user_seq = ?", player.userSeq);
    while (bought.next()) player.purchases[bought.integer(0)] = {bought.integer(1), bought.integer(2)};
    Statement gift = database.query("SELECT reward_seq FROM gift WHERE user_seq = ?", player.userSeq);
    while (gift.next()) player.claimedGifts.insert(gift.integer(0));
}

// True only if the key is there with an equal value, so both new and changed entries count as not
// held.
template <typename Value>
bool holds(const std::map<int, Value>& map, int key, const Value& value) {
    const auto found = map.find(key);
    return found != map.end() && found->second == value;
}

// Reads the stored rows again and compares. If parts 5 and 7 are stored and the player has a
// changed 7 and a new 9, then 5 is deleted, 7 replaced and 9 added. Only parts are ever deleted: a
// mission, purchase or gift missing from the player stays in the database.
void saveCollections(Database& database, const Player& player) {
    const int user = player.userSeq;
    Player stored;
    stored.userSeq = user;
    loadCollections(database, stored);

    for (const auto& [itemSeq, part] : stored.parts) {
        if (player.parts.contains(itemSeq)) continue;
        database.run("DELETE FROM part WHERE user_seq = ? AND item_seq = ?", user, itemSeq);
    }
    for (const auto& [itemSeq, part] : player.parts) {
        if (holds(stored.parts, itemSeq, part)) continue;
        // No columns are named, so the values must follow the column order of the table in the
        // schema. The same holds for the three tables below.
        database.run("REPLACE INTO part VALUES (?, ?, ?, ?, ?, ?)", user, itemSeq, part.copies, part.level, part.worn,
                     part.finishCount);
    }
    for (const auto& [chain, progress] : player.missions) {
        if (holds(stored.missions, chain, progress)) continue;
        database.run("REPLACE INTO mission VALUES (?, ?, ?, ?, ?)", user, chain, progress.turn, progress.count,
                     progress.paidSteps);
    }
    for (const auto& [productSeq, bought] : player.purchases) {
        if (holds(stored.purchases, productSeq, bought)) continue;
        database.run("REPLACE INTO purchase VALUES (?, ?, ?, ?)", user, productSeq, bought.turn, bought.count);
    }
    for (const int rewardSeq : player.claimedGifts) {
        // A plain INSERT would fail on a gift that is already stored, so the check comes first.
        if (!stored.claimedGifts.contains(rewardSeq)) database.run("INSERT INTO gift VALUES (?, ?)", user, rewardSeq);
    }
}

}  // namespace

std::optional<Player> find(Database& database, int userSeq, Time now) {
    Statement row = database.query(rowSql().select, userSeq);
    if (!row.next()) return std::nullopt;
    Player player;
    int column = 0;
    // Reads each column into the field at the same place in the list. Strings are read as text;
    // numbers, flags and enums come through a 64-bit integer and are cast to the field's type.
    forEachColumn(player, [&]<typename Field>(std::string_view, Field& field) {
        if constexpr (std::is_same_v<Field, std::string>) {
            field = row.text(column++);
        } else {
            field = static_cast<Field>(row.bigInteger(column++));
        }
    });
    // The side tables are looked up by `player.userSeq`, which the row has just filled in. Hearts
    // regrow last, as they need both stored heart columns.
    loadCollections(database, player);
    wallet::regrowHearts(player, now);
    return player;
}

Player load(Database& database, int userSeq, Time now) {
    std::optional<Player> player = find(database, userSeq, now);
    require(player.has_value(), Status::NotAllowed, "no such player");
    // Moved out because returning `*player` alone would copy the maps and strings.
    return std::move(*player);
}

// Names are unique in the table, so there is at most one row.
std::optional<int> numberOf(Database& database, std::string_view name) {
    Statement row = database.query("SELECT user_seq FROM player WHERE name = ?", name);
    if (!row.next()) return std::nullopt;
    return row.integer(0);
}

// The player's row goes first, because the side tables refer to it and foreign keys are enforced.
// For the same reason a new player needs an account row beforehand. No transaction is opened here,
// so the writes stand or fall together only inside one held by the caller.
void save(Database& database, const Player& player) {
    // Prepared without values; the loop then binds one for each column, in the order that built
    // the statement.
    Statement upsert = database.query(rowSql().upsert);
    forEachColumn(player, [&](std::string_view, const auto& field) { upsert.bind(field); });
    upsert.next();
    saveCollections(database, player);
}

}  // namespace server::players
