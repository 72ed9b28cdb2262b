/*
 * Runs a friend challenge from the button press to the battle, driven by server replies and by the
 * room messages that reach receiveMsg. An accepted request sets challengeWaiting_ and joins the
 * room, the friend's profile leads to the request for a fight number, and that number opens the
 * battle. Replies and messages can arrive after the wait is over, so the handlers check
 * challengeWaiting_ before acting on the challenge. The wait ends only in stopWaiting, which
 * clears flag, timer, panel and lock together; abandon also leaves the room.
 */
#include "online/friends/FriendChallenge.h"

#include "core/app/GameAnalytics.h"
#include "core/net/ServerRequest.h"
#include "core/player/UserInfo.h"
#include "online/ConnectionNotice.h"
#include "online/LoadBalancingListener.h"
#include "online/MatchProfileMessage.h"
#include "online/friends/FriendDataContent.h"
#include "online/friends/FriendFight.h"

using namespace engine;

namespace {

constexpr int kWaitingPanelIndex = 100;
constexpr int kFriendBusyStatus = 212;
constexpr std::string_view kJoinTimer = "checkFriendJoin";
// The ticks come one second apart. The count is raised before it is compared, so the 61st tick is
// the one that cancels.
constexpr int kJoinTicks = 60;

LoadBalancingListener& photon() {
    return LoadBalancingListener::getInstance();
}

void declineAtServer(int fightApplySeq) {
    // Zero means that no challenge was registered, as before the first one, so there is nothing to
    // decline.
    if (fightApplySeq == 0) return;
    ServerRequest::getInstance().doPost(
        api::kGameAcceptDecline,
        withLoginToken({{"fight_apply_seq", std::to_string(fightApplySeq)}, {"accept_yn", "2"}}));
}

}  // namespace

FriendChallenge::FriendChallenge(Events events) : events_(std::move(events)) {
    LoadBalancingListener::scheduleService(*this);
}

void FriendChallenge::challenge(const FriendDataContent& opponent) {
    const std::string roomName = FriendRoomName(UserInfo::getInstance().getUserIDInfo().nick_name, opponent.getName());
    // Holds the node weakly, as it may be destroyed before the reply comes. The parent is checked
    // too, for a node that is still alive but already taken out of its window.
    const auto answered = [self = Weak<FriendChallenge>(this), roomName](const ApiReply& reply) {
        if (self && self->parent() != nullptr) {
            self->challengeAnswered(reply, roomName);
        } else {
            // The window was closed meanwhile, and the friend would accept in vain.
            declineAtServer(reply.json().getInt("fight_apply_seq"));
        }
    };
    ServerRequest::getInstance().doPost(&UserInfo::getInstance(), api::kGameApplyFriend,
                                        withLoginToken({{"target_seq", std::to_string(opponent.getUserSeq())}}),
                                        answered);
}

void FriendChallenge::challengeAnswered(const ApiReply& reply, const std::string& roomName) {
    if (!reply.ok()) {
        events_.lock(false);
        return reply.status() == kFriendBusyStatus ? FriendFight::showCancelled() : events_.networkFailed();
    }
    // Can still be set here, since releaseRows frees the rows without ending the wait. The old
    // number must be declined before the new one overwrites it.
    if (challengeWaiting_) {
        // This one takes the place of a challenge whose room could not be made.
        declineAtServer(fightApplySeq_);
        dismissPanel();
        photon().outRoom();
    }
    fightApplySeq_ = reply.json().getInt("fight_apply_seq");
    challengeWaiting_ = true;
    // Stored before the join, because joinFriendRoom is given no name.
    UserInfo::getInstance().getUserGameInfo().roomname = roomName;
    photon().joinFriendRoom();
    events_.lock(true);

    const auto panel = CustomPopup::create();
    panel->setDelegate(this);
    panel->setIndex(kWaitingPanelIndex);
    panel->friendFightProgressShow(true);
    waitingPopup_ = panel;
}

// The order of the branches matters. A connect or leave message is first tried as part of a
// waiting challenge, and only without one does it fall through to outRoom. A disconnect goes to
// outRoom either way.
void FriendChallenge::receiveMsg(const std::string& text) {
    using namespace ConnectionNotice;
    const std::string_view verb = verbOf(text);
    if (verb == kConnect && challengeWaiting_) {
        photon().checkRoom(0);
        // The time allowed for the friend starts afresh with each connection.
        joinTickCount_ = 0;
        schedule(kJoinTimer, 1, [this] { checkFriendJoin(); });
    } else if (verb == kConnectFail && challengeWaiting_) {
        photon().joinFriendRoom();
    } else if (verb == kCreateRoomFail && challengeWaiting_) {
        // The wait goes on here, so the next challenge finds the flag set and replaces this one.
        events_.releaseRows();
    } else if (verb == kProfile) {
        friendJoined(text);
    } else if (verb == kLeaveRoom && challengeWaiting_) {
        cancelFriendBattle();
    } else if (verb == kConnect || verb == kDisconnect || verb == kLeaveRoom) {
        photon().outRoom();
    } else if (const auto fightSeq = fightNumberOf(text); verb == kRoomSeq && fightSeq && challengeWaiting_) {
        // The way in for a client that is not the master: friendJoined stops early for it, and the
        // fight number comes as a message instead.
        stopWaiting();
        FriendFight::openBattle(*fightSeq);
    }
}

void FriendChallenge::friendJoined(const std::string& profile) {
    if (!MatchProfileMessage::setUserInfo(profile) || !challengeWaiting_) return;
    // Only one of the two clients may ask for the fight, or each would start its own. The other
    // keeps its join timer running until the number arrives.
    if (!photon().getClient().isMasterClient()) return;
    // The friend is here, so the time limit must not cancel the challenge while the server
    // answers.
    unschedule(kJoinTimer);
    const RequestParams params{{"target_seq", std::to_string(UserInfo::getEnemyInstance().getUserSeq())},
                               {"fight_type", "2"}};
    ServerRequest::getInstance().doPost(this, api::kGameStartGame, withLoginToken(params),
                                        [this](const ApiReply& reply) { startAnswered(reply); });
}

void FriendChallenge::startAnswered(const ApiReply& reply) {
    // The player may have withdrawn while the request was under way.
    if (!challengeWaiting_) return;
    const int fightSeq = reply.json()["target_info"].getInt("fight_seq");
    // The friend would not follow into a fight without a number.
    const bool isIncomplete = reply.ok() && fightSeq <= 0;
    // The friend may have left the room since the request was sent, and then even a good reply is
    // of no use.
    if (!reply.ok() || isIncomplete || !photon().isInFullRoom()) {
        abandon();
        // A refusal the server put into a readable reply, or a room no longer full, ends the wait
        // without the network notice.
        if (!reply.parsed() || isIncomplete) events_.networkFailed();
        return;
    }
    GameAnalytics::play("friend_mode", "player");
    photon().sendRoomReq(std::to_string(fightSeq));
    // Not abandon, which would also leave the room shared with the friend.
    stopWaiting();
    FriendFight::openBattle(fightSeq);
}

void FriendChallenge::checkFriendJoin() {
    if (++joinTickCount_ > kJoinTicks) cancelFriendBattle();
}

void FriendChallenge::onClickNegativeButton(CustomPopup* /*popup*/, int /*index*/) {
    withdraw();
}

// abandon leaves fightApplySeq_ untouched, so it can still be declined afterwards.
void FriendChallenge::withdraw() {
    abandon();
    declineAtServer(fightApplySeq_);
}

void FriendChallenge::cancelFriendBattle() {
    abandon();
    FriendFight::showCancelled();
}

void FriendChallenge::stopWaiting() {
    challengeWaiting_ = false;
    unschedule(kJoinTimer);
    dismissPanel();
    events_.lock(false);
}

void FriendChallenge::dismissPanel() {
    // The panel is held weakly and may already be gone.
    if (waitingPopup_) waitingPopup_->progressDismiss();
    waitingPopup_.reset();
}

// The flag is cleared before the room is left. Otherwise a leave message caused by this very step
// would count as the friend's going and bring up the cancellation notice.
void FriendChallenge::abandon() {
    stopWaiting();
    photon().leaveFriendRoom();
}
