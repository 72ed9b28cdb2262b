// The login screen's platform login, and its exchange with the game server.

#include "account/login/LoginDecision.h"
#include "account/login/LoginScene.h"
#include "account/login/StartupChain.h"
#include "core/java/JavaBridge.h"
#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/text/LocalizedString.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"

using namespace engine;

namespace {

// The login reply's statuses that onLoginReply tells apart; any other is handled as a network
// error.
enum LoginStatus {
    kLoggedIn = 0,
    kVerificationFailed = 131,
    kAlreadyLinked = 132,
    kUseGuestLogin = 133,
    kUnknownAccount = 205,
};

/// A guest's id is all that it takes to log in as that guest, so the log shows only whether there is one.
std::string_view masked(std::string_view id) {
    return id.empty() ? "" : "***";
}

// Stores the account for the next start. The guest id has a key of its own: a guest login sets it,
// an Apple login clears it, and the other platforms leave it alone, so an earlier guest id
// outlives a QQ or WeChat login and still counts in decideLogin.
void rememberAccount(const IDInfo& identity) {
    auto& store = KeyValueStore::get();
    store.setString(storeKey::kUserId, identity.user_id);
    store.setString(storeKey::kUserType, identity.user_type);
    log("userID : {}", masked(identity.user_id));
    if (identity.user_type == userType::kGuest) {
        store.setString(storeKey::kGuestId, identity.user_id);
        log("게스트 로그인");
    } else if (identity.user_type == userType::kApple) {
        store.setString(storeKey::kGuestId, "");
        log("애플 로그인");
    } else {
        log("타 플랫폼 로그인");
    }
}

void openSignUp() {
    SceneManager::getInstance().changeScene(SCENE_LOGIN, SCENE_NICKNAME_SETTING);
}

}  // namespace

void LoginScene::checkAccountLogin() {
    // Takes the button down before anything is decided. The new strip stays hidden until
    // onLoggedIn shows it.
    runProgress();
    const std::string guestId = KeyValueStore::get().getString(storeKey::kGuestId);
    const std::string type = KeyValueStore::get().getString(storeKey::kUserType);
    log("checkAccountLogin 저장된 guestID : {}", masked(guestId));
    log("checkAccountLogin 저장된 UserType : {}", type);
    log("checkAccountLogin 불러온 wakeupPlatform : {}", wakePlatform_);

    // The guest id and type are read from the store on each call, so a popup's answer that changed
    // the store is taken into account.
    const LoginDecision decision = decideLogin({.hasGuestId = !guestId.empty(),
                                                .storedType = type,
                                                .wakePlatform = wakePlatform_,
                                                .afterLogout = SceneManager::getInstance().getIsLogout()});
    // A guest login has its own path because its Java command is sent without the "Login" text
    // that loginPlatform adds.
    if (decision.login == JavaCommandCode::LoginGuest) {
        guestLogin();
    } else if (decision.login) {
        loginPlatform(*decision.login);
    } else if (decision.showButton) {
        initLoginButton();
    }
}

void LoginScene::menuCallback(int buttonTag) {
    // Replacing the button with the hidden strip first keeps a second tap from asking for another
    // login while the first is under way.
    const auto logInWith = [this](JavaCommandCode code) {
        runProgress();
        loginPlatform(code);
    };
    switch (buttonTag) {
        case kQQButton: return logInWith(JavaCommandCode::LoginQQ);
        case kWeChatButton: return logInWith(JavaCommandCode::LoginWeChat);
        case k360Button: return logInWith(JavaCommandCode::Login360);
        // A guest login waits for the player's consent; onClickPositiveButton carries it on.
        case kGuestButton:
            return createPopup(CustomPopupKind::TwoButtons, kGuestWarning,
                               LocalizedString("TEXT_GUEST_LOGIN_WARNING_MESSAGE",
                                               "Logging in as a guest will not allow you to link your data with other "
                                               "devices, and data may be lost. Would you like to proceed?"));
        default: return;
    }
}

void LoginScene::loginPlatform(JavaCommandCode code) {
    // Set before the call, so that even an answer given during it would pass expectsLogin.
    isLoginStart_ = true;
    JavaBridge::msgFunc(code, "Login");
}

void LoginScene::guestLogin() {
    isLoginStart_ = true;
    JavaBridge::msgFunc(JavaCommandCode::LoginGuest);
}

void LoginScene::checkLoginSession() {
    isLoginStart_ = true;
    JavaBridge::msgFunc(JavaCommandCode::FacebookSessionCheck, "Facebook Session Check");
}

void LoginScene::setLoginSession() {
    KeyValueStore::get().setBool("facebookLogin", true);
    KeyValueStore::get().flush();
}

void LoginScene::signPlatformPopupOpen(int platform) {
    JavaBridge::msgFunc(JavaCommandCode::SignPlatformPopup, std::to_string(platform));
}

bool LoginScene::expectsLogin(std::string_view answer) const {
    // The name in the log tells which platform's answer was dropped.
    if (!isLoginStart_) log("{} isLoginStart is false", answer);
    return isLoginStart_;
}

void LoginScene::checkIDTencentTest(std::string_view userId) const {
    if (expectsLogin("checkIDTencentTest")) checkID(userId, userType::kTest);
}

void LoginScene::checkIDTencentGuest(std::string_view userId) const {
    if (expectsLogin("checkIDTencentGuest")) checkID(userId, userType::kGuest);
}

void LoginScene::checkID360(std::string_view userId, const std::string& openKey) const {
    if (expectsLogin("checkID360")) checkID(userId, userType::k360, {{"openkey", openKey}});
}

void LoginScene::checkIDWeChat(std::string_view userId, const std::string& openKey) const {
    if (expectsLogin("checkIDWeChat")) checkID(userId, userType::kWeChat, {{"openkey", openKey}});
}

void LoginScene::checkIDQQ(std::string_view userId, const std::string& openKey, const std::string& userIp) const {
    if (expectsLogin("checkIDQQ")) checkID(userId, userType::kQQ, {{"openkey", openKey}, {"userip", userIp}});
}

void LoginScene::checkIDMi(std::string_view userId) {
    // Sent as type "3", so a successful login also stores this id as the guest id. There is no
    // expectsLogin test here, so the answer counts even if this screen asked for no login.
    checkID(userId, userType::kGuest);
}

void LoginScene::checkID(std::string_view userId, std::string_view type, RequestParams params) {
    // This is a reference to the player's shared identity. The chained assignments below fill it
    // and the request together, and onLoggedIn later takes the id and type from it rather than
    // from the reply.
    IDInfo& identity = UserInfo::getInstance().getUserIDInfo();
    params["user_id"] = identity.user_id = userId;
    params["user_type"] = identity.user_type = type;
    ServerRequest::getInstance().doPost(api::kUserLogin, params);
}

void LoginScene::onLoginReply(const ApiReply& reply) {
    switch (reply.status()) {
        case kLoggedIn: onLoggedIn(reply.json()); break;
        case kUnknownAccount: openSignUp(); break;
        // The server can send the player to a guest login, which starts another round through the
        // Java side.
        case kUseGuestLogin: guestLogin(); break;
        case kVerificationFailed:
            CustomPopup::showNotice(
                LocalizedString("TEXT_ERROR_APPLE_ACCOUNT_VERIFY", "게임센터 인증에 실패했습니다."));
            loginFail();
            break;
        case kAlreadyLinked:
            createPopup(CustomPopupKind::TwoButtons, kAccountLinked,
                        LocalizedString("TEXT_ALREADY_APPLE_ACCOUNT_LINKED",
                                        "이미 가입된 게임센터 계정입니다.\n해당 계정으로 로그인하시겠습니까?\n"
                                        "'예'를 선택할 경우 게스트 정보는 삭제되며 복구가 불가능합니다."));
            // Puts the button back beneath the question. If the player leaves the popup with the
            // back key, which merely dismisses it, there is still a way to log in.
            loginFail();
            break;
        default: failWithNetworkError(); break;
    }
    log("URL_USER_LOGIN");
}

void LoginScene::onLoggedIn(const Json& reply) {
    auto& player = UserInfo::getInstance();
    // A copy, so the shared identity does not receive the token before it has been checked. init
    // then hands the completed identity to the player.
    IDInfo identity = player.getUserIDInfo();
    identity.loginToken = reply.getString("login_token");
    // A success status without a token is treated as a failure, because the start-up requests that
    // follow send the token.
    if (identity.loginToken.empty()) return failWithNetworkError();
    // Must come before init, which is given the identity by move.
    rememberAccount(identity);
    player.init(PlayerKind::Real, std::move(identity));

    // With the flag set the account is ready to play and the start-up requests begin; otherwise
    // the player goes to the nickname screen first.
    if (reply.getFlag("user_status")) {
        // The button is still there when the login began with a popup's answer or with Mi.
        removeBtn();
        showProgress(true);
        // Posts the first request of the chain. The replies come back through httpRequestListener.
        StartupChain::requestGetSystemData();
    } else {
        openSignUp();
    }
    // Cleared on both paths. While it is set, decideLogin ignores the platform that opened the
    // app.
    SceneManager::getInstance().setIsLogout(false);
}
