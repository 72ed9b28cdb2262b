#include "core/app/FriendInvitations.h"

#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/text/LocalizedString.h"
#include "core/text/StringUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "online/ConnectionNotice.h"
#include "online/LoadBalancingListener.h"
#include "online/MatchProfileMessage.h"
#include "online/friends/FriendFight.h"
#include "widgets/layout/Buttons.h"
#include "widgets/layout/TouchStatus.h"

using namespace engine;

namespace {

constexpr int kChallengeIndex = 1;
constexpr std::size_t kPushFields = 3;
/// The waiting panel has no close button, and nothing tells of a challenger who vanished before the room was entered.
constexpr float kLongestWaitSeconds = 60;

bool canInterrupt(const Scene* running) {
    const SceneId id = SceneManager::getInstance().getCurrentScene();
    if (id == SCENE_LOGIN || id == SCENE_GAME || id == SCENE_NICKNAME_SETTING) return false;
    // A friend battle records no id.
    return running != nullptr && running->tag() != SCENE_GAME && running->childByTag(PushNotification::kTag) == nullptr;
}

void uncoverEveryScreen() {
    using namespace TouchStatusNotification;
    for (const std::string_view screen : {kMain, kShop, kArcade, kBattle, kZombieSetting, kFriend}) {
        post(screen, TouchStatus::Uncovered);
    }
}

}  // namespace

void FriendInvitations::receivePush(const std::string& text) {
    const std::vector<std::string> fields = StringUtils::tokenize(text, ":");
    if (fields.size() < kPushFields) return log("ignored an incomplete challenge");
    invite(fields[0], StringUtils::toInt(fields[2]));
}

void FriendInvitations::receiveFriendFightReject() {
    TouchStatusNotification::post(TouchStatusNotification::kFriend, TouchStatus::ChallengeRefused);
}

void FriendInvitations::showFirstOf(const Json& challenges) {
    if (challenges.empty()) return;
    const Json first = challenges.at(0);
    if (first.has("name")) invite(first.getString("name"), first.getInt("fight_apply_seq"));
}

void FriendInvitations::invite(const std::string& challenger, int fightApplySeq) {
    if (waitingPopup_ || !canInterrupt(Director::get().runningScene())) return;
    UserInfo& player = UserInfo::getInstance();
    fightApplySeq_ = fightApplySeq;
    player.getUserGameInfo().roomname = FriendRoomName(challenger, player.getUserIDInfo().nick_name);
    const std::string question =
        LocalizedString("TEXT_FRIEND_FIGHT_MESSAGE", "Your friend challenges you to a match! Do you accept?");
    createPopup(LocalizedString("TEXT_FRIEND_FIGHT_REQUEST", "Challenge"),
                fmt::format("[{}] {}", challenger, question));
}

void FriendInvitations::createPopup(std::string_view title, std::string_view message) {
    friendFightChoice_ = Choice::None;
    // One that was left behind on a covered screen would now answer for the wrong friend.
    if (invitation_) invitation_->dismiss();
    const auto popup = PushNotification::create(PushNotification::Kind::YesNo);
    popup->setDelegate(this);
    popup->setIndex(kChallengeIndex);
    popup->setTitle(title);
    popup->setMesasge(message);
    popup->show();
    invitation_ = popup;
}

void FriendInvitations::onClickPositiveButton(PushNotification* /*popup*/, int index) {
    if (index != kChallengeIndex) return;
    const auto panel = CustomPopup::create();
    panel->friendFightProgressShow(false);
    panel->enableTouch({.priority = kPopupTouchPriority, .swallows = true});
    panel->runAfter(kLongestWaitSeconds, guarded(this, [this] { friendCancelled(); }));
    // Not every screen that can be interrupted does this itself.
    LoadBalancingListener::scheduleService(*panel);
    waitingPopup_ = panel;
    wait_ = Wait::ForProfile;
    requestFriendFightChoice(Choice::Accept);
}

void FriendInvitations::onClickNegativeButton(PushNotification* /*popup*/, int index) {
    if (index == kChallengeIndex) requestFriendFightChoice(Choice::Decline);
}

void FriendInvitations::requestFriendFightChoice(Choice choice) {
    friendFightChoice_ = choice;
    ServerRequest::getInstance().request(
        this, api::kGameAcceptDecline,
        {{"fight_apply_seq", std::to_string(fightApplySeq_)}, {"accept_yn", std::to_string(static_cast<int>(choice))}});
}

void FriendInvitations::httpRequestListener(const ApiReply& reply) {
    if (!reply.transferred()) return;
    if (!reply.parsed()) {
        CustomPopup::showNetworkError();
    } else if (reply.is(api::kGameAcceptDecline)) {
        if (reply.status() == FriendFight::kCancelledStatus && friendFightChoice_ == Choice::Accept) friendCancelled();
        uncoverEveryScreen();
    }
}

void FriendInvitations::receiveMsg(const std::string& text) {
    using namespace ConnectionNotice;
    const std::string_view verb = verbOf(text);
    if (verb == kConnectFail || verb == kDisconnect || verb == kLeaveRoom) {
        endWait();
    } else if (verb == kJoinFail) {
        friendCancelled();
    } else if (verb == kProfile) {
        if (MatchProfileMessage::setUserInfo(text) && wait_ == Wait::ForProfile) wait_ = Wait::ForFightNumber;
    } else if (verb == kRoomSeq) {
        startBattle(text);
    }
}

void FriendInvitations::startBattle(std::string_view notice) {
    const std::optional<int> fightSeq = ConnectionNotice::fightNumberOf(notice);
    if (!fightSeq || wait_ != Wait::ForFightNumber) return log("ignored a fight number that fits no challenge");
    FriendFight::openBattle(*fightSeq);
    closeWaitingPanel();
}

void FriendInvitations::closeWaitingPanel() {
    wait_ = Wait::None;
    if (waitingPopup_) waitingPopup_->progressDismiss();
    waitingPopup_.reset();
}

void FriendInvitations::endWait() {
    LoadBalancingListener& photon = LoadBalancingListener::getInstance();
    // Otherwise friend mode is someone else's to end: the challenger's window, or the result screen.
    if (wait_ == Wait::None) return photon.outRoom();
    closeWaitingPanel();
    photon.leaveFriendRoom();
}

void FriendInvitations::friendCancelled() {
    endWait();
    FriendFight::showCancelled();
}
