#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/java/JavaCommandCode.h"
#include "core/net/ServerRequest.h"
#include "core/resources/ResourcesManager.h"
#include "engine/scene/Scene.h"
#include "widgets/popup/CustomPopup.h"

class LoadingStrip;
enum class TouchStatus;

/// The title screen. After its intro it checks the app's version, has the Java side log the player in, runs the
/// start-up requests and loads the battle's pictures. Whatever fails leaves the login button for another try.
class LoginScene : public engine::Layer,
                   public IRsourceListener,
                   public IHttpRequestListener,
                   public CustomPopupDelegate {
public:
    /// The tag of this screen's scene, and of the sign-up screen's.
    static constexpr int kSceneTag = 1000;

    enum ButtonTag { kQQButton = 1001, kWeChatButton = 1002, kGuestButton = 1003, k360Button = 1004 };

    LoginScene();
    ~LoginScene() override;
    static engine::Ref<LoginScene> create() { return engine::makeRef<LoginScene>(); }
    static engine::Ref<engine::Scene> scene();
    /// The screen on which the Java side's callbacks act; null unless it is showing and is not being left.
    static LoginScene* running();
    /// A still backdrop, for a screen that goes without the intro.
    void initBg();
    /// The first 16 pieces between separators.
    static std::vector<std::string> StringSplit(std::string_view text, std::string_view separator);
    /// How many decimal digits the number has.
    static int GetSequence(unsigned number);

    // The version check and the self-update.

    /// `wakeFlag` is "1" when QQ opened the app and "2" when WeChat did.
    void setAppVersion(std::string_view version, std::string_view wakeFlag);
    /// Any state but "0" means that an update is available.
    void setSelfUpdateState(std::string_view state);
    void selfUpdateProgress(std::uint32_t downloaded, std::uint32_t total);
    void selfUpdateComplete();

    // The login.

    bool getIsLoginStart() const { return isLoginStart_; }
    void checkLoginSession();
    static void setLoginSession();
    static void signPlatformPopupOpen(int platform);
    void initLoginButton();
    void menuCallback(int buttonTag);
    /// Hides the loading strip and offers the login button.
    void loginFail();

    // The platforms' answers. All but Mi's are ignored until a login has been asked for.

    void checkIDTencentTest(std::string_view userId) const;
    void checkIDTencentGuest(std::string_view userId) const;
    void checkID360(std::string_view userId, const std::string& openKey) const;
    void checkIDWeChat(std::string_view userId, const std::string& openKey) const;
    void checkIDQQ(std::string_view userId, const std::string& openKey, const std::string& userIp) const;
    static void checkIDMi(std::string_view userId);

    void clearTouch() { touchOn_ = true; }
    void closeTouch() { touchOn_ = false; }

    void resourceProgress(int loadedCount) override;
    void httpRequestListener(const ApiReply& reply) override;
    void onClickConfirmButton(CustomPopup* popup, int index) override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;
    void onClickBackButton(CustomPopup* popup, int index) override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return touchOn_; }
    void onBackKey() override;

private:
    enum PopupIndex {
        kAccountLinked = 1,
        kRequiredUpdate,
        kOfferedUpdate,
        kUpdateComplete,
        kGuestWarning,
        kMaintenance,
    };

    void loginMsgReceived(TouchStatus status);
    void createPopup(CustomPopupKind kind, PopupIndex index, std::string_view message);
    /// Builds a new loading strip, hidden, in place of the login button.
    void runProgress();
    void showProgress(bool visible);
    void updateProgress(float percent);
    void removeBtn();
    void failWithNetworkError();
    void loadingResource();

    void initVersion();
    void onVersionReply(const ApiReply& reply);
    void checkUpdate();
    void gotoAppStore();

    void checkAccountLogin();
    void loginPlatform(JavaCommandCode code);
    void guestLogin();
    bool expectsLogin(std::string_view answer) const;
    static void checkID(std::string_view userId, std::string_view type, RequestParams params = {});
    void onLoginReply(const ApiReply& reply);
    void onLoggedIn(const Json& reply);

    bool isLoginStart_ = false;
    bool touchOn_ = true;
    std::string wakePlatform_;
    /// The server's verdict on this version: "Y" an update is required, "S" one is offered.
    std::string updateFlag_;
    std::string selfUpdateState_;
    engine::Weak<LoadingStrip> progressLayer_;
    engine::Weak<engine::Node> loginMenu_;
};
