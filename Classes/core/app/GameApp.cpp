#include "core/app/GameApp.h"

#include "core/app/AppManager.h"
#include "core/app/GameAnalytics.h"
#include "core/app/Host.h"
#include "core/app/Notifications.h"
#include "core/app/RoleReport.h"
#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "core/scene/IntroScene.h"
#include "core/sound/SoundManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/Audio.h"
#include "engine/scene/Director.h"
#include "online/LoadBalancingListener.h"

using namespace engine;

bool GameApp::launchFinished() {
    GameAnalytics::initialize();
    AppManager::getInstance().setPhoneWindowSize(Host::getInstance().settings().frameSize);
    Director::get().setFrameInterval(1.0 / 60);
    Director::get().pushScene(IntroScene::scene());
    LoadBalancingListener::getInstance();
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
    if (SoundManager::isBgmOn()) Audio::get().resumeMusic();
    if (JavaBridge::isFriendFightNotice()) JavaBridge::clearFriendFightNotice();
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
