/*
 * Starts the game, passes pausing and resuming on, and handles what is not tied to one screen.
 * launchFinished() connects the room listener, the application reply slot and the Java
 * notifications to this object and the helpers it owns. Requests made through gameAppDoPost() come
 * back to httpRequestListener(), which sorts them by API and hands the data to the helper
 * concerned. The host's settings must be in place before launch, because the frame size is read
 * from them.
 */
#include "core/app/GameApp.h"

#include "core/app/AdReward.h"
#include "core/app/AppManager.h"
#include "core/app/ForcedUpdate.h"
#include "core/app/FriendInvitations.h"
#include "core/app/GameAnalytics.h"
#include "core/app/Host.h"
#include "core/app/Notifications.h"
#include "core/app/RoleReport.h"
#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "core/scene/IntroScene.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/Audio.h"
#include "engine/scene/Director.h"
#include "online/LoadBalancingListener.h"

using namespace engine;

namespace {

// Both lobby checks end here and differ only in how they recognise the lobby. The reply reaches
// invitations_ through httpRequestListener().
void requestWaitingChallenges() {
    ServerRequest::getInstance().gameAppDoPost(api::kGameApplyFriendList, withLoginToken());
}

}  // namespace

GameApp::GameApp()
    : invitations_(std::make_unique<FriendInvitations>()),
      adReward_(std::make_unique<AdReward>()),
      forcedUpdate_(std::make_unique<ForcedUpdate>()) {}

// Defined here, where the helper classes are complete; the header only declares them, and a
// unique_ptr needs the full type to delete its object.
GameApp::~GameApp() = default;

bool GameApp::launchFinished() {
    GameAnalytics::initialize();
    AppManager::getInstance().setPhoneWindowSize(Host::getInstance().settings().frameSize);
    Director::get().setFrameInterval(1.0 / 60);
    Director::get().pushScene(IntroScene::scene());
    // The listener is a plain pointer to an object that GameApp keeps owning.
    LoadBalancingListener::getInstance().setfriendRevMsgListener(invitations_.get());
    ServerRequest::getInstance().setGameAppHttpRequestCompleted(this);

    NotificationCenter& center = NotificationCenter::get();
    center.addObserver(this, notification::kAndroidPush,
                       [this](const std::string& text) { invitations_->receivePush(text); });
    center.addObserver(this, notification::kAndroidFriendFightReject,
                       [] { FriendInvitations::receiveFriendFightReject(); });
    center.addObserver(this, notification::kAndroidAds, [this] { adReward_->receiveAdsSuccess(); });
    // A notice left from before the launch would otherwise trigger a check at the first return to
    // the foreground.
    JavaBridge::clearFriendFightNotice();
    return true;
}

void GameApp::enteredBackground() {
    Director::get().pause();
    NotificationCenter::get().post(notification::kOnPause);
    Audio::get().pauseMusic();
}

void GameApp::willEnterForeground() {
    Director::get().resume();
    NotificationCenter::get().post(notification::kOnResume);
    // Going to the background pauses the music regardless of the setting, so the setting has to be
    // asked here.
    if (SoundManager::isBgmOn()) Audio::get().resumeMusic();
    if (JavaBridge::isFriendFightNotice()) {
        // Cleared even if the player is not in the lobby and no request goes out, so one notice
        // leads to at most one check.
        JavaBridge::clearFriendFightNotice();
        requestCheckFriendFight();
    }
}

void GameApp::pauseAllEffects() {
    Audio::get().pauseAllEffects();
}

void GameApp::resumeAllEffects() {
    Audio::get().resumeAllEffects();
}

void GameApp::requestCheckFriendFight() {
    if (SceneManager::getInstance().getCurrentScene() == SCENE_MAIN) requestWaitingChallenges();
}

void GameApp::requestCheckFriendFightByTag() {
    const Scene* running = Director::get().runningScene();
    if (running != nullptr && running->tag() == SCENE_MAIN) requestWaitingChallenges();
}

void GameApp::androidShowAD(int kind) {
    getInstance().adReward_->show(kind);
}

// The answer comes back to httpRequestListener(), which passes it to forcedUpdate_.
void GameApp::requestCheckAppVersion() {
    ServerRequest::getInstance().gameAppDoPost(
        api::kUserCheckAppVersion,
        {{"app_type", "I"}, {"app_version", UserInfo::getInstance().getUserIDInfo().version}});
}

void GameApp::httpRequestListener(const ApiReply& reply) {
    if (!reply.transferred()) return;
    // A reply that arrived but reports failure gets the network error popup, whichever request it
    // belongs to; one that never arrived is passed over silently.
    if (!reply.ok()) {
        CustomPopup::showNetworkError();
    } else if (reply.is(api::kMobileChargeResource)) {
        AdReward::collect(reply.json());
    } else if (reply.is(api::kUserCheckAppVersion)) {
        forcedUpdate_->read(reply.json());
    } else if (const Json waiting = reply.json()["fight_apply_list"]; waiting && reply.is(api::kGameApplyFriendList)) {
        invitations_->showFirstOf(waiting);
        // Sent whether or not an invitation was shown, for example when the first challenge had
        // already been answered.
        up360UserInfo("enterServer");
    }
}

void GameApp::getTencentUserInfo() {
    JavaBridge::msgFunc(JavaCommandCode::GetTencentUserInfo);
}

void GameApp::get360UserInfo() {
    JavaBridge::msgFunc(JavaCommandCode::Get360UserInfo);
}

void GameApp::up360UserInfo(std::string_view type) {
    JavaBridge::msgFunc(JavaCommandCode::RoleReport360, BuildUserInfo360(type, UserInfo::getInstance()));
}
