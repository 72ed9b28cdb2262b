/*
 * Turns the parsed replies of the start-up requests into game state. The system data comes first:
 * each table goes into the shared SystemData, with the local database as the copy to write to or
 * read from, and a stored version goes with the tables that were downloaded. The user reply then
 * fills the player's record through references, updates the parts, and picks an outfit from the
 * inventory before the player is initialised. That step relies on the item catalogue, so the
 * system data has to be applied before the user. The notice board is filtered last, with a flag
 * from the player.
 */
#include "account/login/StartupReplies.h"

#include "account/login/LoginDecision.h"
#include "core/database/DatabaseManager.h"
#include "core/java/JavaBridge.h"
#include "core/json/Json.h"
#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "core/text/LocalizedString.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/KeyValueStore.h"
#include "lobby/notice/Notice.h"

using namespace engine;

namespace {

/// Returns whether everything that the reply brought is in the database.
bool applyItemTables(const Json& reply) {
    auto& tables = SystemData::getInstance();
    auto& database = DatabaseManager::getInstance();
    // Collected with &=, which does not short-circuit: one failed write marks the whole item group
    // as unsaved, yet the later sections are still written.
    bool saved = true;

    // The two level tables come first, since a part looks up its next level as it is built.
    if (const Json rows = reply["item_up_info"]) {
        // The rows are parsed into SystemData first, and what is saved is read back from there, so
        // the database holds the parsed form. The other tables follow the same order.
        tables.setUserNextLevelInfo(rows);
        saved &= database.saveItemNextLevelInfoList(tables.getUserNextLevelInfo());
    } else {
        tables.setUserNextLevelInfo(database.getItemNextLevelInfoList());
    }
    if (const Json rows = reply["item_ability_info"]) {
        tables.setItemLevelUpInfo(rows);
        saved &= database.saveItemLevelUpInfoList(tables.getItemLevelUpInfoList());
    } else {
        tables.setItemLevelUpInfoList(database.getItemLevelUpInfoList());
    }
    if (const Json rows = reply["item_info"]) {
        PartList parts;
        for (const Json& row : rows) parts.push_back(AvatarParts::createAvatarParts(row));
        saved &= database.saveAvatar(parts);
    }
    // Runs whether or not the reply brought items, which is why item_info has no else branch. It
    // has to follow saveAvatar, so that newly sent items are already in the database.
    database.initItemData();
    if (const Json rows = reply["item_skin_info"]) {
        tables.setDataSkinInfoList(rows);
        saved &= database.saveSkinInfoList(tables.getSkinInfoList());
    } else {
        tables.setSkinInfoList(database.getSkinInfoList());
    }
    return saved;
}

/// A table that could not be saved gets no version, so that the next login downloads it again.
void storeVersion(std::string_view key, int version, bool saved) {
    // With saved true, version 12 is stored as "12"; with saved false, the marker replaces the
    // number.
    KeyValueStore::get().setString(key, saved ? std::to_string(version) : std::string(storeKey::kNoTableVersion));
}

void readProgress(const Json& info, UserGameInfo& game) {
    game.league = info.getInt("league_seq");
    game.league_point = info.getInt("league_point");
    game.max_league_point = info.getInt("max_league_point");
    game.victory_val = info.getInt("victory_val");
    game.max_victory_val = info.getInt("max_victory_val");
    game.win = info.getInt("win");
    game.lose = info.getInt("lose");
    game.draw = info.getInt("draw");
    game.networkailevel = info.getInt("multi_level");
    game.arcadeailevel = info.getInt("single_level");
    info.read("fatality_count", game.finish_cnt);
    game.cleararcadestage = info.getInt("clear_stage");
    // Prints X when the reply has no clear_stage, so that a stage which was not sent can be told
    // from one that was.
    log("클리어 스테이지 : {}", info.has("clear_stage") ? std::to_string(game.cleararcadestage) : "X");
}

void readPossessions(const Json& info, UserGameInfo& game) {
    game.gold = info.getInt("gold");
    game.cash = info.getInt("cash");
    game.heart = info.getInt("heart");
    game.heart_time = info.getInt("heart_time");
    // heart_time counts from the moment of the reply, so the local clock is noted beside it. The
    // chest time below is handled the same way.
    game.heartReadTime = Clock::get().wallSeconds();
    log("하트 초기화 : {}/{}", game.heart, game.heart_time);
    game.wing_seq = info.getInt("wing_seq");
    info.read("charge_total", game.charge_total);
    // Posted after the field is set, so that a listener reads the new total, and only when the
    // reply carries one.
    if (info.has("charge_total")) NotificationCenter::get().post(UserInfo::kChargeToralChanged);
}

// Needs both objects: the chest's type, points and time are in the user's part, while the tutorial
// flag and the delete time are at the top level of the reply.
void readChests(const Json& reply, const Json& info, UserGameInfo& game) {
    game.box_type = info.getInt("box_type");
    game.achieve_point = info.getInt("achieve_point");
    game.box_time = info.getInt("box_time");
    game.boxReadTime = Clock::get().wallSeconds();
    game.box_tutorial_yn = reply.getFlag("box_tutorial_yn");

    reply.read("free_box_delete_time", game.free_box_delete_time);
    // A delete time makes the free chest special only once the tutorial flag is off; with the flag
    // on, the chest stays normal even if a time was sent.
    const bool special = reply.has("free_box_delete_time") && !game.box_tutorial_yn;
    game.freeBoxType = special ? UserGameInfo::kSpecialFreeBox : UserGameInfo::kNormalFreeBox;

    // The very first free chest is ready at once.
    constexpr int kNotGiven = -1;
    // The count is looked up in the user's part, then in the reply, and falls back to -1. A count
    // of 0 in either place clears box_time, while a count missing from both gives -1 and leaves
    // the time read above alone.
    if (info.getInt("free_box_open_cnt", reply.getInt("free_box_open_cnt", kNotGiven)) == 0) game.box_time = 0;
}

void readIdentity(const Json& info, IDInfo& identity) {
    identity.nick_name = info.getString("name");
    identity.country_code = info.getString("country_code");
    // Kept as text, the form in which applyUser compares it with the userType constants.
    identity.user_type = std::to_string(info.getInt("user_type"));
    info.read("device_type", identity.device_type);
    info.read("device_id", identity.device_id);
    info.read("push_id", identity.push_id);
    identity.push_yn = info.getFlag("push_yn");
    info.read("user_seq", identity.user_seq);
}

void saveUserSeq(int userSeq) {
    JavaBridge::msgFunc(JavaCommandCode::SetUserSeq, std::to_string(userSeq));
}

// Works in two passes: the first updates the parts themselves, the second adds skins to them. The
// second skips a part that is unknown or not yet obtained, so it must see the result of the first.
void readParts(const Json& reply, int wornSkin, const UserInfo& player) {
    for (const Json& item : reply["user_char_info"]) AvatarParts::updateAvatarParts(item);
    for (const Json& row : reply["user_char_info2"]) {
        AvatarParts* part = player.findPart(row.getInt("item_seq"));
        if (part == nullptr || !part->getIsGet()) continue;
        const int skin = row.getInt("skin_seq");
        std::vector<int> skins = part->getSkinList();
        skins.push_back(skin);
        part->setSkinList(std::move(skins));
        // The player wears one skin, and 0 means none. With wornSkin 7 and rows for skins 5 and 7
        // of one part, both join its list but only 7 is put on; with wornSkin 0 nothing is.
        if (skin != 0 && skin == wornSkin) part->setSkinSeq(skin);
    }
}

}  // namespace

void StartupReplies::applySystemData(const Json& reply) {
    auto& tables = SystemData::getInstance();
    auto& database = DatabaseManager::getInstance();
    const Json version = reply["version"];
    tables.setOnTutorialFinish(version.getFlag("tutorial_yn"));

    // Called even when the reply has no item section, since it also loads the tables from the
    // database.
    const bool itemsSaved = applyItemTables(reply);
    const std::array itemSections{"item_up_info", "item_ability_info", "item_info", "item_skin_info"};
    // The four sections share one version. A reply with only item_skin_info stores item_v, and one
    // with none of them leaves the stored version as it was.
    if (std::ranges::any_of(itemSections, [&](const char* section) { return reply.has(section); })) {
        storeVersion(storeKey::kItemVersion, version.getInt("item_v"), itemsSaved);
    }
    if (const Json rows = reply["league_info"]) {
        tables.setLeagueList(rows);
        storeVersion(storeKey::kLeagueVersion, version.getInt("league_v"),
                     database.saveLeagueList(tables.getLeagueList()));
    } else {
        tables.setLeagueList(database.getLeagueList());
    }
    if (const Json rows = reply["ai_info"]) {
        tables.setAILevelInfo(rows);
        storeVersion(storeKey::kAiVersion, version.getInt("ai_v"), database.saveAILevelList(tables.getAILevelList()));
    } else {
        tables.setAILevelInfo(database.getAILevelList());
    }
    if (const Json rows = reply["box_info"]) {
        tables.setChestPointList(rows);
        storeVersion(storeKey::kBoxVersion, version.getInt("box_v"), true);
    }
    if (const Json contest = reply["tournament_info"]) {
        tables.setContestRefundUrl(contest.getString("refunds_url"));
        tables.setContestRefundDescription(contest.getString("refunds_content"));
    }
}

bool StartupReplies::applyUser(const Json& reply) {
    const Json info = reply["user_info"];
    // Checked before anything is written, so a reply without a user object leaves the player's
    // record untouched.
    if (!info.isObject()) return false;

    auto& player = UserInfo::getInstance();
    UserGameInfo& game = player.getUserGameInfo();
    IDInfo& identity = player.getUserIDInfo();
    readProgress(info, game);
    // Takes the league that readProgress has just set.
    player.setShopItemLeague(game.league);
    readPossessions(info, game);
    readChests(reply, info, game);
    readIdentity(info, identity);

    saveUserSeq(identity.user_seq);
    if (identity.user_type == userType::kQQ || identity.user_type == userType::kWeChat) {
        JavaBridge::msgFunc(JavaCommandCode::ShowToast, LocalizedString("TEXT_LOGIN_SUCCESS", "Login successful"));
    }
    log("heart : {}, time : {}", game.heart, game.heart_time);

    // The parts must be up to date before the outfit is chosen from the inventory.
    readParts(reply, info.getInt("skin_seq"), player);
    const auto outfit = Avatar::getEquipAvatarForInven(player.getInven());
    if (!outfit) {
        log("the catalogue offers nothing to wear; it will be downloaded again");
        // Leaves before player.init, which therefore never receives an empty outfit.
        DatabaseManager::forgetTableVersions();
        return false;
    }
    outfit->setWingSeq(game.wing_seq);
    player.init(PlayerKind::Real, identity, outfit, game, UserInfo::loadStatusInfo());
    return true;
}

void StartupReplies::applyBoard(const Json& reply) {
    const Json rows = reply["board_list"];
    // Without a list the earlier notices stay, whereas a list whose rows are all filtered out
    // replaces them with none.
    if (!rows) return;
    const bool offerIsOpen = UserInfo::getInstance().getIsBuyFirstCross();
    SystemData::Notices notices;
    for (const Json& row : rows) {
        auto notice = makeRef<Notice>(row);
        // A first-purchase notice has to pass both tests: shown today, and the offer still open.
        if (!notice->isShowBoard() || (notice->getEventType() == Notice::kFirstPurchaseEvent && !offerIsOpen)) continue;
        log("add notice : {}", notice->getEventType());
        notices.push_back(std::move(notice));
    }
    SystemData::getInstance().setNotices(std::move(notices));
}
