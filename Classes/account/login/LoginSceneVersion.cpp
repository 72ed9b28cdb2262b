// The login screen's version check, and the self-update that may follow it.

#include "account/login/LoginDecision.h"
#include "account/login/LoginScene.h"
#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "widgets/layout/Gauges.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr std::string_view kUpdateRequired = "Y";
constexpr std::string_view kUpdateOffered = "S";
constexpr std::string_view kNothingToInstall = "0";

std::string_view platformOf(std::string_view wakeFlag) {
    if (wakeFlag == "1") return userType::kQQ;
    // Any flag other than "1" or "2" counts as an app opened by hand.
    return wakeFlag == "2" ? userType::kWeChat : userType::kNone;
}

}  // namespace

void LoginScene::setAppVersion(std::string_view version, std::string_view wakeFlag) {
    // Kept in the shared identity because the version request, the comparison in onVersionReply
    // and several start-up requests read it from there.
    UserInfo::getInstance().getUserIDInfo().version = version;
    wakePlatform_ = platformOf(wakeFlag);
    initVersion();
}

void LoginScene::initVersion() {
    const std::string& version = UserInfo::getInstance().getUserIDInfo().version;
    addLabel(*this, "version : " + version, {.at = {10, 0}, .anchor = anchor::kBottomLeft, .z = 3, .size = 18})
        .setShadow({2, -3}, kBlack, 1);
    ServerRequest::getInstance().doPost(api::kUserCheckAppVersion, {{"app_type", "A"}, {"app_version", version}});
}

void LoginScene::onVersionReply(const ApiReply& reply) {
    // A refused check shows no popup and just offers the login button.
    if (!reply.ok()) return loginFail();
    // The presence of this entry is the signal, and its text becomes the notice. It is tested
    // before the update, so maintenance takes precedence.
    if (const Json maintenance = reply.json()["check_yn"]) {
        return createPopup(CustomPopupKind::Confirm, kMaintenance, maintenance.getString("check_content"));
    }
    const Json update = reply.json()["update_yn"];
    if (!update) return loginFail();

    updateFlag_ = update.getString("update_yn");
    // The versions are compared as text for difference, not for which is newer. If they match, the
    // flag has no effect and the login goes ahead.
    const bool differs = update.getString("app_version") != UserInfo::getInstance().getUserIDInfo().version;
    if (differs && (updateFlag_ == kUpdateRequired || updateFlag_ == kUpdateOffered)) {
        // The login pauses here until setSelfUpdateState brings the Java side's answer.
        JavaBridge::msgFunc(JavaCommandCode::CheckSelfUpdate);
    } else {
        checkAccountLogin();
    }
}

void LoginScene::setSelfUpdateState(std::string_view state) {
    selfUpdateState_ = state;
    checkUpdate();
}

void LoginScene::checkUpdate() {
    // Both sides must agree before the player is asked. State "1" with flag "S" opens the
    // question, while state "0" goes on to the login even with flag "Y".
    const bool available = selfUpdateState_ != kNothingToInstall;
    if (available && updateFlag_ == kUpdateRequired) {
        createPopup(CustomPopupKind::Confirm, kRequiredUpdate,
                    LocalizedString("TEXT_INTRO_UPDATE_NECESSARY",
                                    "Update available. Please update before continuing further."));
    } else if (available && updateFlag_ == kUpdateOffered) {
        createPopup(CustomPopupKind::TwoButtons, kOfferedUpdate,
                    LocalizedString("TEXT_INTRO_UPDATE_SELECTION", "Update available. Connect to Apple App Store?"));
    } else {
        checkAccountLogin();
    }
}

void LoginScene::gotoAppStore() {
    // The new strip starts hidden, so it has to be shown explicitly before the download reports
    // its progress.
    runProgress();
    showProgress(true);
    JavaBridge::msgFunc(JavaCommandCode::StartSelfUpdate);
}

void LoginScene::selfUpdateProgress(std::uint32_t downloaded, std::uint32_t total) {
    // A total of zero would mean dividing by zero, so it shows as 0 percent. 50 of 200 shows as
    // 25.
    updateProgress(total == 0 ? 0 : percentOf(downloaded, total));
}

void LoginScene::selfUpdateComplete() {
    // Fills the gauge even if the last progress report fell short of the total.
    updateProgress(100);
    JavaBridge::msgFunc(JavaCommandCode::InstallSelfUpdate);
    createPopup(
        CustomPopupKind::Confirm, kUpdateComplete,
        LocalizedString("TEXT_NEW_CLIENT_INSTALL_MESSAGE", "After installing a new version, start Marrowfen again."));
}
