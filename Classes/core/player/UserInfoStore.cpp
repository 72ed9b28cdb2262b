// The copy of the player's records in the key-value store.

#include "core/database/DatabaseManager.h"
#include "core/player/UserInfo.h"
#include "engine/io/KeyValueStore.h"

using namespace engine;

namespace {

// Ties a store key to the member it holds, through a pointer to member. Saving and loading walk
// the same table, so a field added as one row is written and read under the same key, and the two
// directions cannot drift apart.
template <class Record, class Value>
struct Stored {
    std::string_view key;
    Value Record::*field;
};

// The keys are the stored format: after a rename, loading would look under a name that earlier
// saves never wrote. A key need not match its member, as user_game_network_wins holds victory_val.
constexpr auto kGameNumbers = std::to_array<Stored<UserGameInfo, int>>({
    {"user_game_heart", &UserGameInfo::heart},
    {"user_game_heart_time", &UserGameInfo::heart_time},
    {"user_game_gold", &UserGameInfo::gold},
    {"user_game_cash", &UserGameInfo::cash},
    {"user_game_ranking", &UserGameInfo::ranking},
    {"user_game_ratingpoint", &UserGameInfo::ratingpoint},
    {"user_game_league", &UserGameInfo::league},
    {"user_game_win", &UserGameInfo::win},
    {"user_game_lose", &UserGameInfo::lose},
    {"user_game_draw", &UserGameInfo::draw},
    {"user_game_network_wins", &UserGameInfo::victory_val},
    {"user_game_winrate", &UserGameInfo::winrate},
    {"user_game_maxcombos", &UserGameInfo::maxcombos},
    {"user_game_networkailevel", &UserGameInfo::networkailevel},
    {"user_game_arcadeailevel", &UserGameInfo::arcadeailevel},
    {"user_game_cleararcadestage", &UserGameInfo::cleararcadestage},
    {"user_game_nomalticket", &UserGameInfo::nomalticket},
    {"user_game_rareticket", &UserGameInfo::rareticket},
});
/// Repeats the league, and is never read.
constexpr std::string_view kGradeKey = "user_game_grade";
constexpr std::string_view kRoomNameKey = "user_game_roomname";

constexpr auto kIdentityTexts = std::to_array<Stored<IDInfo, std::string>>({
    {"user_id_user_id", &IDInfo::user_id},
    {"user_id_nick_name", &IDInfo::nick_name},
    {"user_id_version", &IDInfo::version},
    {"user_id_game_center_id", &IDInfo::game_center_id},
    {"user_id_country_code", &IDInfo::country_code},
});
// This key and the next stay out of the table above because its rows point to std::string members,
// while these values are stored as an int and a bool.
constexpr std::string_view kUserSeqKey = "user_id_user_seq";
constexpr std::string_view kFacebookLoginKey = "user_id_is_facebock_login";

}  // namespace

void UserInfo::saveUserGameData(const UserGameInfo& record) {
    auto& store = KeyValueStore::get();
    for (const auto& [key, field] : kGameNumbers) store.setInt(key, record.*field);
    store.setInt(kGradeKey, record.league);
    store.setString(kRoomNameKey, record.roomname);
}

UserGameInfo UserInfo::loadUserGameInfo() {
    const auto& store = KeyValueStore::get();
    // The room name is text, so it is set here rather than through the int table, whose loop then
    // fills in the numbers.
    UserGameInfo record{.roomname = store.getString(kRoomNameKey)};
    for (const auto& [key, field] : kGameNumbers) record.*field = store.getInt(key);
    return record;
}

void UserInfo::saveUserIDData() const {
    auto& store = KeyValueStore::get();
    for (const auto& [key, field] : kIdentityTexts) store.setString(key, identity_.*field);
    store.setInt(kUserSeqKey, identity_.user_seq);
    store.setBool(kFacebookLoginKey, identity_.is_facebock_login);
}

IDInfo UserInfo::loadUserIDData() {
    const auto& store = KeyValueStore::get();
    IDInfo identity{.user_seq = store.getInt(kUserSeqKey), .is_facebock_login = store.getBool(kFacebookLoginKey)};
    for (const auto& [key, field] : kIdentityTexts) identity.*field = store.getString(key);
    return identity;
}

// Restores the player in stages, and a false return does not undo the stages already passed. With
// a user_seq of 0 only init has run; without an avatar, stats_ and game_ have already been
// replaced. The shop information is reset only on success.
bool UserInfo::loadUserData() {
    init(PlayerKind::Real, loadUserIDData());
    // The test reads identity_, so init has to run first with the stored identity.
    if (identity_.user_seq == 0) return false;
    stats_ = loadStatusInfo();
    game_ = loadUserGameInfo();
    avatar_ = DatabaseManager::getAvatar();
    if (!avatar_) return false;
    setShopItemInfo({});
    return true;
}
