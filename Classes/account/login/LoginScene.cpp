/*
 * Drives the title screen as a chain of asynchronous answers. The constructor registers the screen
 * for touch notices, server replies and loading progress, and the end of the intro sets off the
 * version check. Server replies arrive in httpRequestListener, which sends version and login
 * replies to their own handlers and the rest to StartupChain, whose completion starts the
 * preloading. Popup answers come back by index and resume the chain where it paused.
 */
#include "account/login/LoginScene.h"

#include "account/login/LoadingStrip.h"
#include "account/login/StartupChain.h"
#include "account/login/TitleIntro.h"
#include "core/app/AppManager.h"
#include "core/java/JavaBridge.h"
#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/TouchStatus.h"

using namespace engine;

namespace {

constexpr int kProgressZ = 40;
constexpr int kLoginMenuZ = 50;
constexpr float kLoadingDelay = 0.2F;

/// The reply's body without the login token that it may carry.
std::string loggable(const ApiReply& reply) {
    const std::string token = reply.json().getString("login_token");
    const std::string body = ServerRequest::getResponseData(reply.body());
    // With no token there is nothing to search for, so the body is logged unchanged.
    return token.empty() ? body : StringUtils::FindAndReplace(body, token, "***");
}

}  // namespace

LoginScene::LoginScene() {
    auto& player = UserInfo::getInstance();
    player.setEquipFailInfo(UserInfo::loadLocalEquipParts());
    player.setSingleClearFailInfoList(UserInfo::loadFailSingleStageClearInfo());

    setBackKeyEnabled(true);
    enableTouch({.swallows = true});
    TouchStatusNotification::observe(this, TouchStatusNotification::kLogin,
                                     [this](TouchStatus status) { loginMsgReceived(status); });
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    AppManager::getInstance().setAppLaunch(true);
    ResourcesManager::getInstance().setRsourceListener(this);

    // The login chain starts from this callback. setAppVersion carries it on by posting the
    // version check.
    playTitleIntro(*this, [this] {
        SoundManager::getInstance().playBGM(SoundManager::kLobbyMusic, true);
        runProgress();
        JavaBridge::msgFunc(JavaCommandCode::GetAppVersion);
    });
}

LoginScene::~LoginScene() {
    log("~LoginScene");
    ResourcesManager::removeResources(ResourcesManager::getLoginResources());
}

Ref<Scene> LoginScene::scene() {
    auto scene = Scene::create();
    scene->setTag(kSceneTag);
    // running() finds the screen through this registration; without it the Java callbacks and the
    // server replies would be ignored.
    SceneManager::setLayer(scene->addChild(create()));
    return scene;
}

LoginScene* LoginScene::running() {
    // The cast gives null both when no layer is registered and when the layer is another screen's.
    // Comparing the parent with the top scene also rejects a login screen whose scene is no longer
    // on top.
    auto* screen = dynamic_cast<LoginScene*>(SceneManager::getLayer());
    const bool live = screen != nullptr && screen->isRunning() && screen->parent() == Director::get().topScene();
    return live ? screen : nullptr;
}

void LoginScene::initBg() {
    addSprite(*this, "ui_login_scene/login_bg.png", {.at = kScreenCenter});
}

std::vector<std::string> LoginScene::StringSplit(std::string_view text, std::string_view separator) {
    constexpr std::size_t kMostPieces = 16;
    std::vector<std::string> pieces = StringUtils::tokenize(text, separator);
    // Twenty pieces are cut to 16 and three stay three. Without the minimum, resize would pad a
    // short list with empty strings.
    pieces.resize(std::min(pieces.size(), kMostPieces));
    return pieces;
}

int LoginScene::GetSequence(unsigned number) {
    // 4096 gives 4, and 0 gives 1 because it is written as "0".
    return static_cast<int>(std::to_string(number).size());
}

void LoginScene::loginMsgReceived(TouchStatus status) {
    setSwallowsTouches(false);
    setTouchEnabled(status == TouchStatus::Uncovered);
}

void LoginScene::onBackKey() {
    Director::get().end();
}

void LoginScene::runProgress() {
    removeBtn();
    // The old strip goes first, so repeated calls leave one strip, and the new one starts without
    // the old progress.
    if (progressLayer_) progressLayer_->removeFromParent();
    progressLayer_ = &addNode(*this, makeRef<LoadingStrip>(), {.at = {0, 114}, .z = kProgressZ, .visible = false});
}

void LoginScene::showProgress(bool visible) {
    // The strip is held weakly, so progress that arrives before one is built, or after it has
    // gone, does nothing.
    if (progressLayer_) progressLayer_->setVisible(visible);
}

void LoginScene::resourceProgress(int loadedCount) {
    if (progressLayer_) progressLayer_->showLoadedCount(loadedCount);
}

void LoginScene::updateProgress(float percent) {
    if (progressLayer_) progressLayer_->showPercentage(percent);
}

void LoginScene::initLoginButton() {
    // The Java side's initUI and loginFail can both lead here; removing the old menu first keeps a
    // single one.
    removeBtn();
    auto& menu = addMenu(*this, {.z = kLoginMenuZ});
    // The button carries k360Button, so a tap makes menuCallback ask for Login360.
    addButton(menu, "ui_login_scene/btn_login.png", [this](MenuItem& button) { menuCallback(button.tag()); },
              {.at = {360, 170}, .z = 1, .tag = k360Button, .pressedScale = 1.1F});
    loginMenu_ = &menu;
}

void LoginScene::removeBtn() {
    if (loginMenu_) loginMenu_->removeFromParent();
    loginMenu_.reset();
}

void LoginScene::loginFail() {
    showProgress(false);
    initLoginButton();
    // Undoes an earlier closeTouch, since onTouchBegan answers with this flag.
    touchOn_ = true;
}

void LoginScene::failWithNetworkError() {
    CustomPopup::showNetworkError();
    loginFail();
}

void LoginScene::httpRequestListener(const ApiReply& reply) {
    // A reply may arrive when this screen is no longer the running one, and must not start logins
    // or popups then.
    if (running() != this) return;
    if (!reply.parsed()) return failWithNetworkError();
    log("url : {} \n status : {}, data : {} \n", reply.tag(), reply.status(), loggable(reply));

    if (reply.is(api::kUserCheckAppVersion)) return onVersionReply(reply);
    if (reply.is(api::kUserLogin)) return onLoginReply(reply);
    switch (StartupChain::onReply(reply)) {
        // This covers both a step that has posted the next request and a reply that the chain does
        // not know.
        case StartupChain::Outcome::Waiting: return;
        case StartupChain::Outcome::Complete: return loadingResource();
        case StartupChain::Outcome::Failed: return failWithNetworkError();
        case StartupChain::Outcome::FailedQuietly: return loginFail();
    }
}

void LoginScene::loadingResource() {
    scheduleOnce("loadingResource", kLoadingDelay, [] { ResourcesManager::getInstance().preLoadGameSceneResource(); });
}

void LoginScene::createPopup(CustomPopupKind kind, PopupIndex index, std::string_view message) {
    // The index travels with the popup and comes back to the onClick methods, which use it to tell
    // which question was answered.
    if (kind == CustomPopupKind::TwoButtons) {
        CustomPopup::showQuestion(message, this, index);
    } else {
        CustomPopup::showNotice(message, this, index);
    }
}

void LoginScene::onClickConfirmButton(CustomPopup* popup, int index) {
    if (index == kRequiredUpdate) {
        gotoAppStore();
        popup->dismiss();
    } else if (index == kMaintenance) {
        Director::get().end();
    }
}

void LoginScene::onClickPositiveButton(CustomPopup* popup, int index) {
    popup->dismiss();
    if (index == kAccountLinked) {
        // The id must be cleared before checkAccountLogin reads it again. With stored type "4" and
        // an app opened by hand, for instance, the decision changes from LoginQQ to
        // LoginRemembered.
        KeyValueStore::get().setString(storeKey::kGuestId, "");
        checkAccountLogin();
    } else if (index == kOfferedUpdate) {
        gotoAppStore();
    } else if (index == kGuestWarning) {
        // menuCallback leaves the button up while the warning is open, so it is taken down here,
        // once the player agrees.
        runProgress();
        guestLogin();
    }
}

void LoginScene::onClickNegativeButton(CustomPopup* popup, int index) {
    popup->dismiss();
    if (index == kAccountLinked) {
        guestLogin();
    } else if (index == kOfferedUpdate) {
        // Declining an offered update goes on to log in with the installed version.
        checkAccountLogin();
    }
}

void LoginScene::onClickBackButton(CustomPopup* popup, int /*index*/) {
    log("back Button!!");
    popup->dismiss();
}
