/*
 * Sends the lobby's requests to the game server and applies the replies to the player's record and
 * the lobby's display. Most replies come back through read(), which picks the handler by the
 * request's name; the profile request has a callback of its own. The attendance and tournament
 * checks switch the lobby's touches off before sending, so each path through their handlers must
 * either switch them on again or hand over to something shown on top of the lobby.
 */
#include "lobby/main/LobbyExchange.h"

#include "core/app/AppManager.h"
#include "core/app/GameAnalytics.h"
#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "engine/base/Clock.h"
#include "lobby/MainScene.h"
#include "lobby/attendance/Attendance.h"
#include "lobby/main/FreeChestButton.h"
#include "online/LoadBalancingListener.h"
#include "online/friends/FriendFight.h"
#include "shop/common/Trade.h"
#include "widgets/layout/UiSound.h"
#include "widgets/popup/Spinner.h"

using namespace engine;

namespace {

constexpr std::string_view kAndroid = "A";

}  // namespace

void LobbyExchange::requestUpdateInfo() {
    RequestParams params{{"language", AppManager::getUrlEncode(JavaBridge::getLanguageCode().value_or(""))}};
    const std::string pushId = JavaBridge::getPushID().value_or("");
    // The bridge may deliver the word "null" as text, so that is treated like a missing id.
    // Without an id the parameter is left out and only the language is sent.
    if (!pushId.empty() && pushId != "null") params["push_id"] = AppManager::getUrlEncode(pushId);
    // The device type is sent only when the account's record names another one.
    if (UserInfo::getInstance().getUserIDInfo().device_type != kAndroid) params["device_type"] = kAndroid;
    ServerRequest::getInstance().doPost(api::kUserUpdateUserPush, withLoginToken(params));
}

void LobbyExchange::requestPostInfo() {
    ServerRequest::getInstance().doPost(api::kUserCheckPost, withLoginToken());
}

void LobbyExchange::requestAttendanceCheck() {
    lobby_.mainTouchEnable(false);
    ServerRequest::getInstance().request(&lobby_, api::kUserUpdateAttend);
}

void LobbyExchange::requestGetUserInfo(int userSeq) {
    // The reply goes to this callback, and read() has no branch for it. Success and failure are
    // both passed on to the lobby.
    postBehindSpinner(
        &lobby_, api::kUserSelectTargetInfo, {{"target_seq", std::to_string(userSeq)}},
        [this](const ApiReply& reply) { reply.ok() ? lobby_.showProfile(reply) : lobby_.profileRequestFailed(); });
}

void LobbyExchange::requestTournamentCheck() {
    lobby_.mainTouchEnable(false);
    ServerRequest::getInstance().request(&lobby_, api::kUserSelectCheckTournament);
}

void LobbyExchange::requestFreeReward() {
    sound::play(sound::kAccept);
    const int league = UserInfo::getInstance().getUserGameInfo().league;
    Trade::post(lobby_, api::kGameOpenFreeBox, {{"video_yn", "0"}, {"league_seq", std::to_string(league)}});
}

void LobbyExchange::read(const ApiReply& reply) {
    // A reply that cannot be parsed is not matched to its request, so the touches are given back
    // whichever it was.
    if (!reply.parsed()) return lobby_.mainTouchEnable(true);

    if (reply.is(api::kGameOpenFreeBox)) {
        readFreeChest(reply);
    } else if (reply.is(api::kUserUpdateAttend)) {
        readAttendance(reply);
    } else if (reply.is(api::kUserSelectCheckTournament)) {
        readTournament(reply);
    } else if (reply.is(api::kUserUpdateUserPush) && !reply.ok()) {
        CustomPopup::showNetworkError();
    } else if (reply.is(api::kUserCheckPost) && reply.ok()) {
        // A count of zero also takes away a mark that was shown earlier.
        lobby_.menu().showMailMark(reply.json().getInt("new_post") > 0);
    } else if (reply.is(api::kGameStartGame) && reply.ok()) {
        startFriendBattle(reply.json());
    }
}

void LobbyExchange::readFreeChest(const ApiReply& reply) {
    const Json reward = reply.json()["reward"];
    if (!reply.ok() || !reward) return lobby_.mainTouchEnable(true);

    GameAnalytics::get("free_chest");
    UserInfo& player = UserInfo::getInstance();
    player.updateReward(reward);
    lobby_.topbarDataLoad();

    FreeChestButton& chest = lobby_.menu().freeChest();
    // The old chest is ended before the new countdown starts, so the next one is drawn as plain
    // from its first moment.
    chest.endSpecialChest();
    if (reward.has("box_time")) {
        UserGameInfo& record = player.getUserGameInfo();
        record.box_time = reward.getInt("box_time");
        // Has to be set before startFreeTimer(), which measures from it. With a read time 14400
        // seconds old, a new wait of 14400 would come out as zero and the chest would show as
        // ready at once.
        record.boxReadTime = Clock::get().wallSeconds();
        chest.startFreeTimer(record.box_time);
    }

    if (const Json contents = reply.json()["box"]) {
        const auto box = makeRef<RewardBox>(contents);
        box->openRewardBoxPopup(lobby_);
        // With a box to show, the touches are not switched on here; the lobby is registered to
        // hear when the opening is complete. Without one they return immediately.
        box->setOnRewardBoxOpenCompleteListener(&lobby_);
    } else {
        lobby_.mainTouchEnable(true);
    }
    player.updateCompletedMissions(reply.json());
}

void LobbyExchange::readAttendance(const ApiReply& reply) {
    // Noted before the result is looked at, so a failed check counts as well.
    AppManager::getInstance().setAppLaunch(true);
    if (!reply.ok()) return lobby_.mainTouchEnable(true);

    const Json& json = reply.json();
    // The time until the next attendance is taken even from a reply that brings no reward.
    if (json.has("remain_time")) Attendance::setNextDueIn(json.getInt("remain_time"));
    if (!json.has("reward")) return lobby_.mainTouchEnable(true);

    lobby_.topbarDataLoad();
    lobby_.greeting().showAttendance(Attendance::ofReply(json));
    UserInfo::getInstance().updateCompletedMissions(json);
    // The reward itself comes by mail.
    lobby_.menu().showMailMark(true);
}

void LobbyExchange::readTournament(const ApiReply& reply) {
    // A failed request and a reply without a contest both end as null, so one test covers them.
    const auto contest = reply.ok() ? Contest::fromCheck(reply.json()) : nullptr;
    if (!contest) return lobby_.mainTouchEnable(true);
    lobby_.showContestResult(contest);
}

void LobbyExchange::startFriendBattle(const Json& reply) {
    const int fightSeq = reply["target_info"].getInt("fight_seq");
    LoadBalancingListener& connection = LoadBalancingListener::getInstance();
    // The same number is the room's name, sent as text, and the battle's key, passed on as an
    // integer.
    connection.sendRoomReq(std::to_string(fightSeq));
    connection.setIsFriendFight(true);
    FriendFight::openBattle(fightSeq);
}
