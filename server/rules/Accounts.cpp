/*
 * Keeps the accounts: finds or creates one for a platform identity, issues login tokens, ties push
 * ids to players and builds the first state of a new player. Identities, tokens and push ids are
 * hashed before they reach the account table, and lookups compare hashes. A login goes through
 * findOrCreate() and issueToken(), later requests are matched by ownerOfToken(), and signUp()
 * gives the account its named player. Broken rules surface as a Refusal with a status.
 */
#include "rules/Accounts.h"

#include "base/Refusal.h"
#include "base/Secrets.h"
#include "json/RapidJson.h"
#include "rules/Inventory.h"
#include "rules/Versus.h"
#include "rules/Wallet.h"
#include "store/Database.h"
#include "store/Players.h"

namespace server::accounts {
namespace {

/// No login has this type, so nobody can become one of the made-up players.
constexpr int kResidentType = 0;
constexpr std::size_t kMaxIdentityBytes = 256;
// Counted in characters, not bytes: twelve characters of three bytes each make 36 bytes and still
// fit.
constexpr int kMaxNameLength = 12;
constexpr const char* kDefaultCountry = "CN";

struct Platform {
    std::string_view userType;
    bool hasOpenKey = false;
};

/// Guest or Mi, QQ, WeChat, the test login and 360.
constexpr Platform kPlatforms[] = {{"3", false}, {"4", true}, {"5", true}, {"6", false}, {"21", true}};

// The text must match exactly, so "03" is refused although it reads as the number 3. This also
// means that std::stoi() in findOrCreate() only sees digits.
const Platform& platformOf(std::string_view userType) {
    for (const Platform& platform : kPlatforms) {
        if (platform.userType == userType) return platform;
    }
    throw Refusal(Status::BadRequest, "unknown user type");
}

bool fitsIdentity(std::string_view text) {
    return !text.empty() && text.size() <= kMaxIdentityBytes;
}

int addAccount(Database& database, int userType, const std::string& idHash, const std::string& keyHash) {
    return database.insert("INSERT INTO account (user_type, id_hash, key_hash) VALUES (?, ?, ?)", userType, idHash,
                           keyHash);
}

void checkName(const std::string& name) {
    rapidjson::MemoryStream bytes(name.data(), name.size());
    int length = 0;
    // Decodes one character per round. A sequence cut off at the end of the name fails to decode,
    // because the stream yields zero bytes there. An empty name skips the loop and fails the
    // length check below.
    for (; bytes.Tell() < name.size(); ++length) {
        unsigned character = 0;
        require(rapidjson::UTF8<>::Decode(bytes, &character), Status::NameRejected, "the name is not UTF-8");
        require(character >= ' ', Status::NameRejected, "the name holds a control character");
    }
    require(length >= 1 && length <= kMaxNameLength, Status::BadRequest, "the name is empty or too long");
    // The profile, push and room texts are split at these.
    require(name.find_first_of(":,!`") == std::string::npos, Status::NameRejected, "the name holds a separator");
}

// Builds the player in memory only; saving is left to the caller. The chest cycle needs at least
// one entry, as at(0) throws on an empty one.
Player newPlayer(const Tables& tables, int userSeq, Time now) {
    Player player;
    player.userSeq = userSeq;
    player.countryCode = kDefaultCountry;
    player.heartSince = now;
    player.boxType = tables.economy.versus.chestCycle.at(0);
    player.boxTutorial = true;
    wallet::credit(player, tables.economy.starter);
    for (const int itemSeq : tables.catalogue.starterSpare()) inventory::grant(player, itemSeq, 1);
    for (const int itemSeq : tables.catalogue.starterWorn()) {
        inventory::grant(player, itemSeq, 1);
        inventory::wear(player, itemSeq);
    }
    return player;
}

}  // namespace

// The user type is part of the key, so the same user id on two platforms gives two accounts. An
// unknown identity gets a new account at once, while a known one with a different open key is
// refused.
int findOrCreate(Database& database, const Identity& identity) {
    const Platform& platform = platformOf(identity.userType);
    require(fitsIdentity(identity.userId), Status::BadRequest, "the user id is empty or too long");
    require(!platform.hasOpenKey || fitsIdentity(identity.openKey), Status::BadRequest,
            "the open key is empty or too long");
    const int userType = std::stoi(identity.userType);
    const std::string idHash = hashSecret(identity.userId);
    // Where the platform has no open key, whatever the client sent as one is ignored, both on
    // creation and on later logins.
    const std::string keyHash = platform.hasOpenKey ? hashSecret(identity.openKey) : "";

    Statement account =
        database.query("SELECT user_seq, key_hash FROM account WHERE user_type = ? AND id_hash = ?", userType, idHash);
    if (!account.next()) return addAccount(database, userType, idHash, keyHash);
    require(account.text(1) == keyHash, Status::BadLogin, "wrong open key");
    return account.integer(0);
}

// An account holds one token, so a new login ends the previous one. It also drops the push id, and
// pushes stay off until registerPushId() is called again. Only the hash is stored, so the returned
// text cannot be read back later.
std::string issueToken(Database& database, int userSeq) {
    std::string token = newSecret();
    database.run("UPDATE account SET token_hash = ?, push_hash = NULL WHERE user_seq = ?", hashSecret(token), userSeq);
    return token;
}

int ownerOfToken(Database& database, std::string_view token) {
    Statement account = database.query("SELECT user_seq FROM account WHERE token_hash = ?", hashSecret(token));
    require(account.next(), Status::BadLogin, "unknown login token");
    return account.integer(0);
}

int userTypeOf(Database& database, int userSeq) {
    Statement account = database.query("SELECT user_type FROM account WHERE user_seq = ?", userSeq);
    require(account.next(), Status::NotAllowed, "no such account");
    return account.integer(0);
}

void registerPushId(Database& database, int userSeq, std::string_view pushId) {
    const std::string hash = hashSecret(pushId);
    // An id belongs to one account at most: if a device passes from player 7 to player 9 with the
    // same id, 7 loses it here. In the reverse order this statement would wipe the row just
    // written.
    database.run("UPDATE account SET push_hash = NULL WHERE push_hash = ?", hash);
    database.run("UPDATE account SET push_hash = ? WHERE user_seq = ?", hash, userSeq);
}

// Returns 0 for an unknown id, where ownerOfToken() throws.
int ownerOfPushId(Database& database, std::string_view pushId) {
    Statement account = database.query("SELECT user_seq FROM account WHERE push_hash = ?", hashSecret(pushId));
    return account.next() ? account.integer(0) : 0;
}

Player signUp(Database& database, const Tables& tables, int userSeq, const std::string& name, Time now) {
    checkName(name);
    // A free name falls back to the caller's own number and so passes, as does a name the caller
    // already holds. Only another player's number fails.
    require(players::numberOf(database, name).value_or(userSeq) == userSeq, Status::NameTaken, "the name is taken");
    // Someone whose reply was lost confirms again, perhaps with another name; once they have played it is theirs.
    Player player = players::find(database, userSeq, now).value_or(newPlayer(tables, userSeq, now));
    // A player counts as fresh while no stage is cleared and the chest tutorial is still on, the
    // state newPlayer() leaves. Until then signing up again just changes the name. The player is
    // returned without being saved here.
    require(player.clearStage == 0 && player.boxTutorial, Status::NotAllowed, "the account has signed up before");
    player.name = name;
    return player;
}

void addResidents(Database& database, const Tables& tables, Time now) {
    for (const Resident& resident : tables.residents) {
        Player player = newPlayer(tables, addAccount(database, kResidentType, hashSecret(resident.name), ""), now);
        player.name = resident.name;
        player.countryCode = resident.countryCode;
        player.wingSeq = resident.wingSeq;
        // Takes away the starter items from newPlayer(), so that the resident owns just the parts
        // of its set, all worn and at the resident's level.
        player.parts.clear();
        for (const int itemSeq : tables.catalogue.partsOfSet(resident.set)) {
            player.parts[itemSeq] = {.level = resident.level, .worn = true};
        }
        versus::inventRecord(tables.catalogue, player, resident.leaguePoint);
        // Unlike signUp(), this stores each player itself.
        players::save(database, player);
    }
}

}  // namespace server::accounts
