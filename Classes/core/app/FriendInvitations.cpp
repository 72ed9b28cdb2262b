/*
 * Carries a friend's challenge from its arrival to the start of the battle. A push and the
 * server's list both lead to invite(), which drops the challenge, holds it until a screen change
 * is over, or asks the player. Accepting opens a waiting panel and sends the answer; room notices
 * then move wait_ from ForProfile to ForFightNumber, and the fight number opens the battle. Server
 * replies and room notices come independently of each other, so friendFightChoice_ and wait_
 * decide what a late one may still do.
 */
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

// Set on the popup and checked by both click handlers, which ignore a popup with another index.
constexpr int kChallengeIndex = 1;
// The middle field is never read, but it has to be there for the number to stand at index 2.
constexpr std::size_t kPushFields = 3;
/// The waiting panel has no close button, and nothing tells of a challenger who vanished before the room was entered.
constexpr float kLongestWaitSeconds = 60;

// Asks both the recorded scene id and the tag of the running scene, since either alone can miss a
// battle. A push popup already on the scene refuses as well, so an open question is not replaced
// by a newer one.
bool canInterrupt(const Scene* running) {
    const SceneId id = SceneManager::getInstance().getCurrentScene();
    if (id == SCENE_LOGIN || id == SCENE_GAME || id == SCENE_NICKNAME_SETTING) return false;
    // A friend battle records no id.
    return running != nullptr && running->tag() != SCENE_GAME && running->childByTag(PushNotification::kTag) == nullptr;
}

// The invitation can appear over different screens and does not record which one, so all of them
// are told.
void uncoverEveryScreen() {
    using namespace TouchStatusNotification;
    for (const std::string_view screen : {kMain, kShop, kArcade, kBattle, kZombieSetting, kFriend}) {
        post(screen, TouchStatus::Uncovered);
    }
}

}  // namespace

void FriendInvitations::receivePush(const std::string& text) {
    const std::vector<std::string> fields = StringUtils::tokenize(text, ":");
    // "ann:x:57" becomes a challenge by ann with number 57, while "ann:57" has two fields and is
    // dropped.
    if (fields.size() < kPushFields) return log("ignored an incomplete challenge");
    invite({fields[0], StringUtils::toInt(fields[2])});
}

void FriendInvitations::receiveFriendFightReject() {
    TouchStatusNotification::post(TouchStatusNotification::kFriend, TouchStatus::ChallengeRefused);
}

void FriendInvitations::showFirstOf(const Json& challenges) {
    if (challenges.empty()) return;
    const Json first = challenges.at(0);
    if (!first.has("name")) return;
    const Challenge challenge{first.getString("name"), first.getInt("fight_apply_seq")};
    // Until the first answer answeredSeq_ is empty, and an empty optional equals no number, so the
    // first challenge always passes.
    if (challenge.fightApplySeq != answeredSeq_) invite(challenge);
}

void FriendInvitations::invite(const Challenge& challenge) {
    // An accepted challenge is still being waited for, and a second one would overwrite asked_ and
    // the room name.
    if (waitingPopup_) return;
    if (SceneManager::getInstance().isChangingScreen()) {
        // The first one is kept, as over an open invitation.
        if (!held_ && !isAsking()) hold(challenge);
        return;
    }
    if (!canInterrupt(Director::get().runningScene())) return;
    UserInfo& player = UserInfo::getInstance();
    asked_ = challenge;
    // Stored when the question is asked, not when it is accepted; the challenger's name goes
    // first.
    player.getUserGameInfo().roomname = FriendRoomName(challenge.challenger, player.getUserIDInfo().nick_name);
    const std::string question =
        LocalizedString("TEXT_FRIEND_FIGHT_MESSAGE", "Your friend challenges you to a match! Do you accept?");
    createPopup(LocalizedString("TEXT_FRIEND_FIGHT_REQUEST", "Challenge"),
                fmt::format("[{}] {}", challenge.challenger, question));
}

void FriendInvitations::createPopup(std::string_view title, std::string_view message) {
    // Without this, a late cancelled reply to an earlier acceptance would still count as one for
    // the new challenge.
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
    followThePlayer(*popup);
}

void FriendInvitations::hold(const Challenge& challenge) {
    // The exchange returns what was held before. If there was something, a post is already
    // pending, so the challenge is replaced without starting a second chain of posts.
    if (!std::exchange(held_, challenge)) showOnLanding();
}

void FriendInvitations::showOnLanding() {
    // Posts itself again for as long as the screen is changing, then empties held_ before
    // inviting. A challenge that invite() refuses there is therefore dropped and not tried again.
    Director::get().post(guarded(this, [this] {
        if (SceneManager::getInstance().isChangingScreen()) return showOnLanding();
        // Where the player lands decides, as for a push: a battle or the login screen still refuse it.
        if (const std::optional<Challenge> challenge = std::exchange(held_, std::nullopt)) invite(*challenge);
    }));
}

void FriendInvitations::followThePlayer(PushNotification& popup) {
    // The popup's own timer, so `popup` is there whenever it fires.
    const auto follow = [this, &popup] {
        if (!SceneManager::getInstance().isChangingScreen()) return;
        popup.dismiss();
        // asked_ still names the challenge on this popup, because invite() sets it just before the
        // popup is made.
        hold(asked_);
    };
    popup.schedule("followThePlayer", 0, guarded(this, follow));
}

bool FriendInvitations::isAsking() const {
    // The weak reference can outlast the popup's time on screen, so its being set is not enough.
    return invitation_ && invitation_->isRunning();
}

void FriendInvitations::onClickPositiveButton(PushNotification* /*popup*/, int index) {
    if (index != kChallengeIndex) return;
    const auto panel = CustomPopup::create();
    panel->friendFightProgressShow(false);
    panel->enableTouch({.priority = kPopupTouchPriority, .swallows = true});
    // Ends a wait in which neither a notice nor a reply settles the matter, in the same way as a
    // cancelled challenge.
    panel->runAfter(kLongestWaitSeconds, guarded(this, [this] { friendCancelled(); }));
    // Not every screen that can be interrupted does this itself.
    LoadBalancingListener::scheduleService(*panel);
    waitingPopup_ = panel;
    // Set before the answer is sent, so that a profile arriving right after it already counts.
    wait_ = Wait::ForProfile;
    requestFriendFightChoice(Choice::Accept);
}

void FriendInvitations::onClickNegativeButton(PushNotification* /*popup*/, int index) {
    if (index == kChallengeIndex) requestFriendFightChoice(Choice::Decline);
}

void FriendInvitations::requestFriendFightChoice(Choice choice) {
    friendFightChoice_ = choice;
    // Noted before the reply arrives, so a list that comes in meanwhile does not ask about the
    // same challenge again.
    answeredSeq_ = asked_.fightApplySeq;
    // The choice travels as its enum number: accepting challenge 57 sends fight_apply_seq 57 and
    // accept_yn 1, declining it sends accept_yn 2.
    ServerRequest::getInstance().request(this, api::kGameAcceptDecline,
                                         {{"fight_apply_seq", std::to_string(asked_.fightApplySeq)},
                                          {"accept_yn", std::to_string(static_cast<int>(choice))}});
}

void FriendInvitations::httpRequestListener(const ApiReply& reply) {
    // The waiting panel stays up in this case; a room notice or the time limit can still close it.
    if (!reply.transferred()) return;
    if (!reply.parsed()) {
        CustomPopup::showNetworkError();
    } else if (reply.is(api::kGameAcceptDecline)) {
        // The cancelled status matters only to a player who accepted; one who declined has nothing
        // left to wait for.
        if (reply.status() == FriendFight::kCancelledStatus && friendFightChoice_ == Choice::Accept) friendCancelled();
        uncoverEveryScreen();
    }
}

void FriendInvitations::receiveMsg(const std::string& text) {
    using namespace ConnectionNotice;
    const std::string_view verb = verbOf(text);
    if (verb == kConnectFail || verb == kDisconnect || verb == kLeaveRoom) {
        // Losing the connection or the room ends the wait silently, whereas a failed join below
        // also tells the player that the challenge is off.
        endWait();
    } else if (verb == kJoinFail) {
        friendCancelled();
    } else if (verb == kProfile) {
        // The message is handed over first, whatever the wait. Only a usable profile moves the
        // wait on, and a repeated one leaves ForFightNumber as it is.
        if (MatchProfileMessage::setUserInfo(text) && wait_ == Wait::ForProfile) wait_ = Wait::ForFightNumber;
    } else if (verb == kRoomSeq) {
        startBattle(text);
    }
}

void FriendInvitations::startBattle(std::string_view notice) {
    const std::optional<int> fightSeq = ConnectionNotice::fightNumberOf(notice);
    // A number that comes before the profile is refused too, since the wait is then still
    // ForProfile.
    if (!fightSeq || wait_ != Wait::ForFightNumber) return log("ignored a fight number that fits no challenge");
    FriendFight::openBattle(*fightSeq);
    // Closes only the panel. endWait() would also leave the friend room, which the battle has just
    // been opened from.
    closeWaitingPanel();
}

void FriendInvitations::closeWaitingPanel() {
    wait_ = Wait::None;
    if (waitingPopup_) waitingPopup_->progressDismiss();
    // invite() refuses challenges while this reference is set, so it is cleared at once and does
    // not wait for the panel to be destroyed.
    waitingPopup_.reset();
}

void FriendInvitations::endWait() {
    LoadBalancingListener& photon = LoadBalancingListener::getInstance();
    // Otherwise friend mode is someone else's to end: the challenger's window, or the result screen.
    if (wait_ == Wait::None) return photon.outRoom();
    // This sets wait_ to None, so the test above has to come first.
    closeWaitingPanel();
    photon.leaveFriendRoom();
}

// Shared by the time limit, a failed join and the server's cancelled status: the room is left
// before the notice is shown.
void FriendInvitations::friendCancelled() {
    endWait();
    FriendFight::showCancelled();
}
