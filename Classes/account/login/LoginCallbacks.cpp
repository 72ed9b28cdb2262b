/*
 * Connects named callbacks from the Java side to the login screen. Each entry is wrapped by
 * onLoginScreen, which looks up the running LoginScene when the call arrives, so nothing here
 * holds a pointer to a screen. Most entries forward straight to a LoginScene method, and a few go
 * through a small function or lambda.
 */
#include "account/login/LoginCallbacks.h"

#include "account/login/LoginScene.h"
#include "core/java/JavaBridge.h"
#include "core/java/NativeCallbacks.h"
#include "core/text/LocalizedString.h"
#include "engine/base/Log.h"

namespace {

using Text = const std::string&;

/// A callback with these parameters that calls `action` with the running login screen and its arguments.
template <class... Parameters, class Action>
auto onLoginScreen(Action action) {
    // The parameter types are spelled out by the caller, while the action's type is deduced.
    // std::invoke lets the action be a method pointer, a free function or a lambda, as long as it
    // takes the screen first. Looking the screen up on each call means that a callback arriving
    // after the screen has gone is dropped.
    return [action](Parameters... arguments) {
        if (LoginScene* screen = LoginScene::running()) std::invoke(action, *screen, arguments...);
    };
}

void reportFailedLogin(LoginScene& screen) {
    // A failure reported before any login was asked for shows no toast and leaves the screen as it
    // is.
    if (!screen.getIsLoginStart()) return;
    JavaBridge::msgFunc(JavaCommandCode::ShowToast, LocalizedString("TEXT_LOGIN_FAIL", "Login failed"));
    screen.loginFail();
}

void addUpdateCallbacks(NativeCallbacks& callbacks) {
    callbacks.add("setAppVersion", onLoginScreen<Text, Text>(&LoginScene::setAppVersion));
    callbacks.add("checkSelfUpdateState", onLoginScreen<Text>(&LoginScene::setSelfUpdateState));
    callbacks.add("selfUpdateProgress", onLoginScreen<std::int64_t, std::int64_t>(&LoginScene::selfUpdateProgress));
    callbacks.add("selfUpdateComplete", onLoginScreen(&LoginScene::selfUpdateComplete));
    callbacks.add("selfUpdateNomal",
                  onLoginScreen<Text>([](LoginScene&, Text text) { engine::log("sut selfUpdateNomal : {}", text); }));
    callbacks.add("selfUpdateNoUpdate", onLoginScreen([](LoginScene&) { engine::log("sut selfUpdateNoUpdate"); }));
    callbacks.add("selfUpdateFail", onLoginScreen([](LoginScene&) { engine::log("sut selfUpdateFail"); }));
}

}  // namespace

void addLoginCallbacks(NativeCallbacks& callbacks) {
    addUpdateCallbacks(callbacks);
    callbacks.add("checkPermissionComplete", onLoginScreen(&LoginScene::checkLoginSession));
    callbacks.add("loginTouchReset", onLoginScreen(&LoginScene::clearTouch));
    callbacks.add("loginTouchClose", onLoginScreen(&LoginScene::closeTouch));
    callbacks.add("initUI", onLoginScreen(&LoginScene::initLoginButton));
    callbacks.add("loginFail", onLoginScreen(reportFailedLogin));

    callbacks.add("loginSuccessTest", onLoginScreen<Text>(&LoginScene::checkIDTencentTest));
    callbacks.add("loginSuccessGuest", onLoginScreen<Text>(&LoginScene::checkIDTencentGuest));
    callbacks.add("loginSuccess360", onLoginScreen<Text, Text>(&LoginScene::checkID360));
    callbacks.add("loginSuccessWeChat", onLoginScreen<Text, Text>(&LoginScene::checkIDWeChat));
    callbacks.add("loginSuccessQQ", onLoginScreen<Text, Text, Text>(&LoginScene::checkIDQQ));
    // checkIDMi is static and needs no screen. The lambda discards the screen but keeps the
    // condition that one is running.
    callbacks.add("loginSuccessMi",
                  onLoginScreen<Text>([](LoginScene&, Text userId) { LoginScene::checkIDMi(userId); }));
}
