/*
 * Sends the commands that the game would give to its phone platform and checks what the desktop
 * replacement answers, shows and blocks. The game is not booted, so what is on the screen comes
 * from the commands alone. The fixture registers handlers that only note the name of a callback,
 * and the tests compare these notes after stepping. Answers come in a later frame, dialogs answer
 * when a button or the back key closes them, and some commands stay without an answer.
 */
#include <gmock/gmock.h>

#include "activity/Overlay.h"
#include "core/java/JavaBridge.h"
#include "core/java/NativeCallbacks.h"
#include "engine/io/Files.h"
#include "engine/scene/Layer.h"
#include "support/GameDriver.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Code = JavaCommandCode;

namespace {

class DesktopActivityTest : public testing::Test {
protected:
    /// Notes the callback instead of carrying it out.
    void expect(const std::string& callback) {
        // The name is copied into the handler, which is called after this function has returned.
        NativeCallbacks::getInstance().add(callback, [this, callback] { answers.push_back(callback); });
    }

    GameDriver game{{.boot = false}};
    std::vector<std::string> answers;
};

}  // namespace

TEST_F(DesktopActivityTest, AnswersEachCommandAtTheNextFrame) {
    const std::pair<Code, std::string> cases[] = {
        {Code::GetAppVersion, "setAppVersion"},       {Code::CheckSelfUpdate, "checkSelfUpdateState"},
        {Code::Login360, "loginSuccess360"},          {Code::LoginQQ, "loginSuccessQQ"},
        {Code::LoginWeChat, "loginSuccessWeChat"},    {Code::LoginRemembered, "loginSuccessQQ"},
        {Code::LoginGuest, "loginSuccessGuest"},      {Code::LoginTest, "loginSuccessTest"},
        {Code::FacebookSessionCheck, "loginFail"},    {Code::FacebookCheckLogin, "checkFacebook"},
        {Code::FacebookInvite, "facebookFriendInfo"}, {Code::Get360UserInfo, "get360UserInfo"},
    };
    for (const auto& [code, callback] : cases) {
        answers.clear();
        expect(callback);
        JavaBridge::msgFunc(code);
        // The command must not answer from within the call. The caller may still be in the middle
        // of its own work, so the answer has to wait for the step.
        EXPECT_THAT(answers, IsEmpty());
        game.step();
        EXPECT_THAT(answers, ElementsAre(callback));
    }
}

TEST_F(DesktopActivityTest, ReportsAVersionOfThreeNumbersAndStaysSilentWhereItShould) {
    NativeCallbacks::getInstance().add("setAppVersion",
                                       [&](const std::string& version) { answers.push_back(version); });
    // Registered only so that an unwanted answer to the logout command would be seen.
    expect("logout");
    for (const Code code : {Code::GetAppVersion, Code::Logout, Code::PlaySound, Code::LobbyOpened}) {
        JavaBridge::msgFunc(code);
    }
    // The second frame would catch an answer that comes late.
    game.step(2);

    EXPECT_THAT(answers, ElementsAre(MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+")));
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST_F(DesktopActivityTest, EachDialogButtonGivesItsAnswerOnce) {
    for (const char* callback : {"NativeQuitGame", "logout", "completeBuy360", "failBuy360"}) expect(callback);
    // This callback carries a number, so the number is noted instead of the name: 1 for a reward,
    // 0 without one.
    NativeCallbacks::getInstance().add("adsResult", [&](int result) { answers.push_back(std::to_string(result)); });
    // The back key means something different in each dialog: it leaves the quit dialog without an
    // answer, but counts as a cancelled payment in the shop's dialog, where the game waits for a
    // result.
    const struct {
        Code code;
        /// Empty for the back key.
        std::string button;
        std::vector<std::string> answers;
    } cases[] = {
        {Code::ShowQuitDialog, "Quit", {"NativeQuitGame"}},
        {Code::ShowQuitDialog, "Log out", {"logout"}},
        {Code::ShowQuitDialog, "", {}},
        {Code::Buy360, "Pay", {"completeBuy360"}},
        {Code::Buy360, "Cancel", {"failBuy360"}},
        {Code::Buy360, "", {"failBuy360"}},
        {Code::ShowAd, "Collect reward", {"1"}},
        {Code::ShowAd, "Close", {"0"}},
    };
    for (const auto& expected : cases) {
        answers.clear();
        JavaBridge::msgFunc(expected.code);
        // Gives the dialog time to appear before it is tapped.
        game.stepSeconds(0.3);
        expected.button.empty() ? game.back() : game.tap({.text = expected.button});
        // One frame more than the answer needs, so that a second answer to the same tap would show
        // up in the list.
        game.step(2);
        EXPECT_EQ(answers, expected.answers) << expected.button;
        EXPECT_EQ(desktop::overlay::topDialog(), nullptr);
    }
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST_F(DesktopActivityTest, DialogsShowWhatTheGameSent) {
    // The price arrives as 650 and is shown as 6.50. The web page's text is split at the first
    // hash only, so the address keeps its own "#top".
    const struct {
        Code code;
        std::string text, shown, picture;
    } cases[] = {
        {Code::Buy360, "301:::650:secret:name:7", "Pretend price: 6.50", "payment"},
        {Code::ShowWebPage, "Terms#http://127.0.0.1:18730/terms.do#top", "http://127.0.0.1:18730/terms.do#top", "web"},
        {Code::ShowQuitDialog, "", "Log out", "quit"},
        {Code::ShowAd, "AdsInitShow", "Collect reward", "advert"},
        {Code::ShowToast, "Login failed", "Login failed", "toast"},
    };
    for (const auto& expected : cases) {
        JavaBridge::msgFunc(expected.code, expected.text);
        game.stepSeconds(0.3);
        EXPECT_THAT(game.texts(), Contains(expected.shown));
        game.snapshot("activity_" + expected.picture);
        // Closes the dialog, so the next row finds only its own texts.
        game.back();
    }
    // The back key does not end a toast; it goes away by itself in this time. The check below also
    // proves that the dialogs are gone.
    game.stepSeconds(3);
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST_F(DesktopActivityTest, ADialogKeepsInputFromTheGameButAToastDoesNot) {
    struct Greedy : Layer {
        // Counts the touch and claims it in one go, since the result is true from the first touch
        // on.
        bool onTouchBegan(const Touch&) override { return ++inputs > 0; }
        void onBackKey() override { ++inputs; }
        int inputs = 0;
    };
    Greedy* layer = game.stage().addChild(makeRef<Greedy>());
    // With the smallest priority value and swallowing switched on, no layer of the game could come
    // before this one. A dialog has to win even so.
    layer->enableTouch({.priority = std::numeric_limits<int>::min(), .swallows = true});
    layer->setBackKeyEnabled(true);

    JavaBridge::msgFunc(Code::ShowQuitDialog);
    JavaBridge::msgFunc(Code::ShowToast, "Hello");
    // The dialog takes this touch although it lands in a corner, away from the buttons. The back
    // key then closes the dialog, which leaves only the toast.
    game.tap(Vec2{10, 10});
    game.back();
    EXPECT_EQ(layer->inputs, 0);
    // Aims at the toast itself, and the touch still reaches the layer beneath it.
    game.tap({.text = "Hello"});
    game.back();
    EXPECT_EQ(layer->inputs, 2);
}

TEST_F(DesktopActivityTest, ATestCanScriptACommand) {
    expect("loginFail");
    expect("loginSuccess360");
    // The script takes the place of the built-in answer. Both callbacks are registered above, so
    // the usual success would be noticed if it came as well.
    game.activity().script(Code::Login360, [&](const std::string&) { game.activity().answer("loginFail"); });
    JavaBridge::msgFunc(Code::Login360, "Login");
    game.step();
    EXPECT_THAT(answers, ElementsAre("loginFail"));
}

TEST(PlatformAccount, IsStableForAProfileAndDiffersBetweenProfiles) {
    const TemporaryFolder one;
    const TemporaryFolder other;
    const auto idOf = [](const TemporaryFolder& folder) {
        return desktop::PlatformAccount::loadOrCreate(folder.path()).userId;
    };
    const std::string first = idOf(one);
    // The second call finds the account that the first one saved in the folder.
    EXPECT_EQ(idOf(one), first);
    EXPECT_NE(idOf(other), first);

    // The bare id is not a valid account file. A new account is made, and the old content is moved
    // aside instead of being overwritten.
    writeFile(one.path() / "platform_account", first);
    EXPECT_NE(idOf(one), first);
    EXPECT_EQ(readFile(one.path() / "platform_account.damaged"), first);
}
