/*
 * Lays out the server's tables in a new database and recognises one that already has them. The
 * version sits in SQLite's own `user_version` field, which is 0 in a new database. prepareSchema()
 * compares it with kSchemaVersion and then does nothing, throws, or creates the tables and stamps
 * the version.
 */
#include "store/Schema.h"

#include "store/Database.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {
namespace {

// Raise it when the tables below change, so that a database with the old layout is refused instead
// of used. It must not be 0, which marks a new database.
constexpr int kSchemaVersion = 1;

// The column order of `part`, `mission`, `purchase` and `gift` matters, since the code that saves
// players inserts into them by position; `player` is written by column name. The checks make
// SQLite reject a negative balance even if a rule lets one through. AUTOINCREMENT keeps the number
// of a deleted row from being given out again. The references name no action on delete, so a
// player cannot be deleted while other rows point to it.
constexpr const char* kTables = R"sql(
-- A guest's id alone logs the guest in, so ids are kept as hashes like every other secret.
CREATE TABLE account (
    user_seq INTEGER PRIMARY KEY,
    user_type INTEGER NOT NULL,
    id_hash TEXT NOT NULL,
    key_hash TEXT NOT NULL,
    token_hash TEXT UNIQUE,
    push_hash TEXT UNIQUE,
    UNIQUE (user_type, id_hash));

CREATE TABLE player (
    user_seq INTEGER PRIMARY KEY REFERENCES account,
    name TEXT NOT NULL UNIQUE, country_code TEXT, language TEXT, device_type TEXT, push_wanted INTEGER,
    gold INTEGER CHECK (gold >= 0), cash INTEGER CHECK (cash >= 0), rare_ticket INTEGER,
    heart INTEGER CHECK (heart >= 0), heart_since INTEGER,
    clear_stage INTEGER, stage_paid INTEGER, single_level INTEGER, multi_level INTEGER, finish_count INTEGER,
    league INTEGER, league_point INTEGER, max_league_point INTEGER, dawn_point INTEGER, dawn_day INTEGER,
    win INTEGER, lose INTEGER, draw INTEGER, streak INTEGER, max_streak INTEGER,
    box_type INTEGER, achieve_point INTEGER, league_chests INTEGER,
    box_tutorial INTEGER, free_box_at INTEGER, special_box_until INTEGER,
    attend_day INTEGER, attend_again_at INTEGER, advert_again_at INTEGER,
    charge_total INTEGER, first_cross_offer INTEGER, wing_seq INTEGER, skin_seq INTEGER);

CREATE TABLE part (
    user_seq INTEGER REFERENCES player, item_seq INTEGER,
    copies INTEGER CHECK (copies >= 0), level INTEGER, worn INTEGER, finish_count INTEGER,
    PRIMARY KEY (user_seq, item_seq)) WITHOUT ROWID;

CREATE TABLE mission (
    user_seq INTEGER REFERENCES player, chain INTEGER, turn INTEGER, count INTEGER, paid_steps INTEGER,
    PRIMARY KEY (user_seq, chain)) WITHOUT ROWID;

CREATE TABLE purchase (
    user_seq INTEGER REFERENCES player, product_seq INTEGER, turn INTEGER, count INTEGER,
    PRIMARY KEY (user_seq, product_seq)) WITHOUT ROWID;

CREATE TABLE gift (
    user_seq INTEGER REFERENCES player, reward_seq INTEGER,
    PRIMARY KEY (user_seq, reward_seq)) WITHOUT ROWID;

CREATE TABLE payment (
    code_hash TEXT PRIMARY KEY, user_seq INTEGER REFERENCES player, product_seq INTEGER,
    settled INTEGER DEFAULT 0) WITHOUT ROWID;

CREATE TABLE mail (
    post_seq INTEGER PRIMARY KEY AUTOINCREMENT, user_seq INTEGER REFERENCES player, post_type INTEGER,
    gold INTEGER, cash INTEGER, heart INTEGER);

CREATE TABLE fight (fight_seq INTEGER PRIMARY KEY AUTOINCREMENT, friendly INTEGER);

-- A row lives until that player has reported the fight.
CREATE TABLE fighter (
    fight_seq INTEGER REFERENCES fight, user_seq INTEGER REFERENCES player,
    PRIMARY KEY (fight_seq, user_seq)) WITHOUT ROWID;

-- Two rows for each pair, one from either side.
CREATE TABLE friend (
    user_seq INTEGER REFERENCES player, other_seq INTEGER REFERENCES player, status INTEGER,
    PRIMARY KEY (user_seq, other_seq)) WITHOUT ROWID;

CREATE TABLE challenge (
    apply_seq INTEGER PRIMARY KEY AUTOINCREMENT,
    challenger INTEGER REFERENCES player, invitee INTEGER REFERENCES player,
    state INTEGER, since_ms INTEGER, challenger_seen_ms INTEGER, pushed INTEGER DEFAULT 0);
CREATE INDEX challenge_by_state ON challenge (state);
)sql";

int storedVersion(Database& database) {
    Statement row = database.query("PRAGMA user_version");
    row.next();
    return row.integer(0);
}

}  // namespace

// Creation takes two scripts, with the version last, so a failure among the tables leaves the
// version at 0. SQLite rolls back new tables and `user_version` like other changes, so a
// Transaction around this call covers both.
bool prepareSchema(Database& database) {
    const int version = storedVersion(database);
    if (version == kSchemaVersion) return false;
    if (version != 0) {
        throw std::runtime_error(fmt::format("its schema is version {}, this server's is {}", version, kSchemaVersion));
    }
    database.runScript(kTables);
    database.runScript(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
    return true;
}

}  // namespace server
