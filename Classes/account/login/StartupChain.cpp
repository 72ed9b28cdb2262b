/*
 * Fetches the player's start-up data one request at a time: system tables, user, missions, shop
 * list and notices. requestGetSystemData begins the chain, and the caller must pass each server
 * reply to onReply, which recognises it by endpoint, applies its data and posts the next request.
 * A failed step posts nothing further, so the chain stops there. The friend list and contest
 * requests stand outside this order, and a single reply settles each.
 */
#include "account/login/StartupChain.h"

#include "account/login/StartupReplies.h"
#include "core/app/Host.h"
#include "core/net/ServerRequest.h"
#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "online/contest/Contest.h"
#include "online/social/FriendRankingList.h"

using namespace engine;

namespace StartupChain {
namespace {

// Statuses have a meaning per endpoint: the login reply uses this same number for an unknown
// account.
constexpr int kNoFriendsStatus = 205;

const std::string& appVersion() {
    return UserInfo::getInstance().getUserIDInfo().version;
}

void post(const Endpoint& endpoint, const RequestParams& params) {
    ServerRequest::getInstance().doPost(endpoint, params);
}

std::string boardLanguageCode() {
    switch (Host::getInstance().language()) {
        case Language::English: return "en";
        case Language::Korean: return "kr";
        case Language::Japanese: return "jp";
        default: return "cng";
    }
}

void requestGetUserInfo() {
    post(api::kUserSelectUser, withLoginToken({{"app_version", appVersion()}, {"device_type", "A"}}));
}

void requestGetMissionInfo() {
    post(api::kUserSelectMission, withLoginToken());
}

void requestGetShopInfo() {
    ServerRequest::getInstance().doGet(api::kShopGetShopList, withLoginToken({{"app_version", appVersion()}}));
}

void requestNoticeCheck() {
    post(api::kUserSelectBoard, {{"board_type", "1"},
                                 {"app_version", appVersion()},
                                 {"app_type", "A"},
                                 {"language_code", boardLanguageCode()}});
}

Outcome onFriendList(const ApiReply& reply) {
    // Having no friends is a normal result, so it completes without touching the stored list.
    if (reply.status() == kNoFriendsStatus) return Outcome::Complete;
    if (!reply.ok()) return Outcome::Failed;
    auto& player = UserInfo::getInstance();
    for (const Json& row : reply.json()["friend_info"]) {
        player.setFriendInfo({.user_id = row.getString("user_id"), .nickname = row.getString("nickname")});
    }
    // Runs after the loop, so that the ranking receives the list with the new rows in it.
    FriendRankingList::getInstance().friendSetting(player.getFriendInfo());
    return Outcome::Complete;
}

Outcome onContest(const ApiReply& reply) {
    constexpr int kNoContestStatus = 152;
    constexpr int kContestOverStatus = 153;
    // Statuses 152 and 153 are valid answers that mean there is no contest to join. Any other
    // error ends quietly, which the login screen turns into its button without a popup.
    if (!reply.ok() && reply.status() != kNoContestStatus && reply.status() != kContestOverStatus) {
        return Outcome::FailedQuietly;
    }
    const bool running = reply.ok() && reply.json().has("tournament");
    // Null replaces a contest kept from before, also when a good reply has no "tournament" entry.
    UserInfo::getInstance().setCurrentContest(running ? makeRef<Contest>(reply.json()) : nullptr);
    return Outcome::Complete;
}

}  // namespace

void requestGetSystemData() {
    const auto stored = [](std::string_view key) {
        // A table that was not stored before is reported with the kNoTableVersion default.
        return KeyValueStore::get().getString(key, storeKey::kNoTableVersion);
    };
    post(api::kUserSelectSystem, {{"item_v", stored(storeKey::kItemVersion)},
                                  {"league_v", stored(storeKey::kLeagueVersion)},
                                  {"ai_v", stored(storeKey::kAiVersion)},
                                  {"box_v", stored(storeKey::kBoxVersion)}});
}

Outcome onReply(const ApiReply& reply) {
    auto& player = UserInfo::getInstance();
    if (reply.is(api::kUserSelectSystem)) {
        if (!reply.ok()) return Outcome::Failed;
        StartupReplies::applySystemData(reply.json());
        requestGetUserInfo();
    } else if (reply.is(api::kUserSelectUser)) {
        // The user data can be rejected even when the status is good. The order of the tests keeps
        // applyUser away from a failed reply.
        if (!reply.ok() || !StartupReplies::applyUser(reply.json())) return Outcome::Failed;
        requestGetMissionInfo();
    } else if (reply.is(api::kUserSelectMission)) {
        if (!reply.ok()) return Outcome::Failed;
        player.updateMissions(reply.json());
        requestGetShopInfo();
    } else if (reply.is(api::kShopGetShopList)) {
        if (!reply.ok()) return Outcome::Failed;
        player.updateShopCatalogue(reply.json());
        log("URL_SHOP_GET_SHOPLIST complete");
        requestNoticeCheck();
    } else if (reply.is(api::kUserSelectBoard)) {
        // The game is playable without its notices.
        if (reply.ok()) StartupReplies::applyBoard(reply.json());
        log("URL_USER_SELECTBOARD end");
        return Outcome::Complete;
    } else if (reply.is(api::kUserSelectFriendList)) {
        return onFriendList(reply);
    } else if (reply.is(api::kUserSelectTournamentRanking)) {
        return onContest(reply);
    }
    // Reached after a step has posted the next request, and also for a reply that matches no
    // branch.
    return Outcome::Waiting;
}

void getFriendInfo() {
    post(api::kUserSelectFriendList, {});
}

void requestGetContestInfo() {
    post(api::kUserSelectTournamentRanking, withLoginToken({{"view_type", "1"}, {"app_version", appVersion()}}));
}

void requestGetRanking() {
    // onReply has no branch for this endpoint, so its reply yields Waiting there and applies
    // nothing.
    post(api::kUserSelectRanking, withLoginToken());
}

}  // namespace StartupChain
