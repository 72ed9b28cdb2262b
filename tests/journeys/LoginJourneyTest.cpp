/*
 * Drives the client from its first screen through sign-up, login, download, logout and
 * self-update, with a scripted server and platform behind it. A test prepares the server's
 * settings, players or spoiled replies first, then taps and plays time forward, because requests
 * and answers only move while the driver steps. Results are checked from several sides: the
 * requests in the log, what is on screen, the key-value store, and whether the client's player
 * agrees with the server's. Taking the log empties it, so a later check covers only what happened
 * since.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "GameServer.h"
#include "account/login/LoginScene.h"
#include "core/database/DatabaseManager.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "engine/input/Keyboard.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/ProgressBar.h"
#include "lobby/notice/Notice.h"
#include "lobby/notice/NoticeImageFile.h"
#include "support/JourneySteps.h"
#include "support/SignedIn.h"

using namespace engine;
using namespace testing;
using namespace std::string_literals;

namespace {

const Find kLoginButton{.image = "btn_login"};
const Find kNetworkError{.text = "Network connection is unstable"};
const Find kNameBox{.type = "EditBox"};

/// Ends where the login hands over: empty scenes stand for the lobby and the battle.
class LoginJourney : public Test {
protected:
    LoginJourney() { emptyTheNextScreens(); }

    // Reaching SCENE_MAIN then proves that the login finished, without the lobby's own requests
    // mixing into the log.
    static void emptyTheNextScreens() {
        auto& factories = SceneManager::getInstance().factories();
        factories.screens[SCENE_MAIN] = Scene::create;
        factories.battle = [](const BattleSetup&) { return Scene::create(); };
    }

    // The order matters: the empty scenes are put in place again after the restart but before time
    // moves on, so the new login cannot run into the real lobby. The log is taken last, leaving
    // the caller only what the new start produces.
    void restart() {
        game.restart();
        emptyTheNextScreens();
        game.takeLog();
    }

    // Finding the button is not taken as enough: 0.6 seconds pass before the tap, and three steps
    // after it let its effects run before the caller goes on.
    void press(const Find& button) {
        game.waitFor(button);
        game.stepSeconds(0.6);
        game.tap(button);
        game.step(3);
    }

    /// Reads a message, and presses a button of its box.
    void answer(const Find& message, const std::string& button = "Confirm") {
        game.waitFor(message);
        press({.text = button});
    }

    // The tests that use this create no player for the device's own account beforehand, so the
    // login ends at the nickname screen instead of the lobby.
    void openSignUp() {
        press(kLoginButton);
        game.waitForScene(SCENE_NICKNAME_SETTING);
    }

    void confirmName(const std::string& name) {
        game.tap(kNameBox);
        // The box may still hold the name refused by the call before. Twenty presses outnumber the
        // 13 syllables of the longest name tried here.
        for (int letter = 0; letter < 20; ++letter) Keyboard::get().pressBackspace();
        game.type(name);
        press({.text = "Confirm"});
    }

    /// Replaces the next reply of an endpoint; an empty body fails the transfer.
    void spoilOnce(const Endpoint& endpoint, const std::string& body) { spoilNextReply(game, endpoint, body); }

    GameDriver game;
};

}  // namespace

TEST_F(LoginJourney, ANewPlayerSignsUpAndIsLedToTheIntroBattle) {
    game.waitFor(kLoginButton);
    game.snapshot("title");
    EXPECT_TRUE(game.sees({.text = "version : " + UserInfo::getInstance().getUserIDInfo().version}));
    openSignUp();
    game.snapshot("sign_up");

    game.tap(kNameBox);
    // A space and a Korean syllable test the encoding of the request: the space has to arrive as
    // %20 and the syllable as its three UTF-8 bytes, %EA%B0%80.
    game.type("Ace 가");
    game.enter();
    game.stepSeconds(0.2);
    game.snapshot("sign_up_named");
    EXPECT_TRUE(game.sees({.text = "Ace 가"}));
    // Tapped twice with no step between. ElementsAre with a single matcher below holds only if one
    // request, not two, goes out.
    game.tap({.text = "Confirm"});
    game.tap({.text = "Confirm"});
    game.waitForScene(SCENE_LOGIN);
    EXPECT_THAT(game.log().requests(api::kUserUpdateUser), ElementsAre(HasSubstr("name=Ace%20%EA%B0%80")));
    // The default is true, so this passes only if false was really stored; a missing key would
    // fail it.
    EXPECT_FALSE(KeyValueStore::get().getBool("is_complete_league_t", true));

    game.waitFor({.image = "loading_bg"});
    // The reference keeps the gauge alive beyond its scene, so its final percentage can still be
    // read once the battle scene has taken over.
    const engine::Ref<ProgressBar> gauge = game.findNode<ProgressBar>();
    LoginScene::running()->resourceProgress(100);
    game.snapshot("loading");
    game.waitForScene(SCENE_GAME);
    EXPECT_EQ(gauge->percentage(), 100);
    EXPECT_EQ(UserInfo::getInstance().getUserIDInfo().nick_name, "Ace 가");
    EXPECT_TRUE(agreesWithServer(game));
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST_F(LoginJourney, ARestartSendsTheStoredVersionsAndReadsItsOwnCatalogue) {
    // Formats the parts' values as text, because the inventory holds pointers and comparing those
    // would say nothing about the contents. Rows are compared in order, so a reordered inventory
    // counts as a difference too.
    const auto catalogue = [] {
        std::vector<std::string> rows;
        for (const auto& part : UserInfo::getInstance().getInven()) {
            rows.push_back(fmt::format("{} {} {} {}", part->getItemSeq(), part->getPrintPower(), part->getMaxLevelUp(),
                                       part->getNextLevelUpPrice()));
        }
        return std::tuple(rows, SystemData::getInstance().getLeagueList(), SystemData::getInstance().getAILevelList());
    };
    signIn(game, [](server::PlayerState& player) {
        player.gold = 4321;
        player.parts[10004] = {.copies = 3, .level = 2, .worn = true};
    });
    EXPECT_EQ(UserInfo::getInstance().getUserGameInfo().gold, 4321);
    EXPECT_TRUE(agreesWithServer(game));
    ASSERT_THAT(SystemData::getInstance().getNotices(), Not(IsEmpty()));
    // Establishes that the picture is on disk, which gives the later check that no .jpg is fetched
    // its meaning.
    EXPECT_TRUE(NoticeImageFile::exists(*SystemData::getInstance().getNotices().front()));
    const auto downloaded = catalogue();

    restart();
    game.waitForScene(SCENE_MAIN);
    // A client without a catalogue sends 0 for its versions. No zero here, and no item_info in the
    // log, mean that the equal catalogue below was read from the device and not sent again.
    EXPECT_THAT(game.log().requests(api::kUserSelectSystem), ElementsAre(Not(HasSubstr("_v=0"))));
    EXPECT_THAT(game.log().lines, Not(Contains(HasSubstr("\"item_info\""))));
    EXPECT_THAT(game.log().http, Not(Contains(Key(HasSubstr(".jpg")))));
    EXPECT_EQ(catalogue(), downloaded);

    // The counter-check: the server holds 3 copies, so a count of 4 on the client must break the
    // agreement. Without it, a comparison that always succeeds would go unnoticed.
    UserInfo::getInstance().findPart(10004)->setCount(4);
    EXPECT_FALSE(agreesWithServer(game));
}

TEST_F(LoginJourney, NoSecretReachesTheLogAndNoTokenTheDisk) {
    const auto account = game.activity().account();
    game.server().createPlayer({"3", account.userId}, "Guest");
    // With the account's type and id already stored, the login goes through without a tap on the
    // button.
    KeyValueStore::get().setString("user_type", "3");
    KeyValueStore::get().setString("guest_id", account.userId);
    game.waitForScene(SCENE_MAIN);
    // Written out before the folder is read, so that values still held in memory are part of the
    // search.
    KeyValueStore::get().flush();

    const std::string token = UserInfo::getInstance().getUserIDInfo().loginToken;
    EXPECT_THAT(game.log().lines, Not(Contains(AnyOf(HasSubstr(token), HasSubstr(account.userId)))));
    // Only the token is searched for here, unlike in the log: the account's id is stored on
    // purpose, by this very test, under guest_id.
    for (const auto& file : std::filesystem::directory_iterator(game.saveFolder())) {
        EXPECT_THAT(readFile(file).value_or(""), Not(HasSubstr(token))) << file;
    }
}

// The board has notices in English, Korean, Japanese and one set for every other language that the device may have:
// Chinese players read that set in their own texts, and the others in English.
TEST(LoginLanguages, AskForTheNoticeBoardOfTheDevicesLanguage) {
    // The board's code often differs from the device's language: ko asks for kr, ja for jp, while
    // de, zh and ar share cng. A language that is not known, such as xx, falls back to en.
    const struct {
        const char *language, *board;
    } cases[] = {{"en", "en"}, {"de", "cng"}, {"zh", "cng"}, {"ar", "cng"}, {"ko", "kr"}, {"ja", "jp"}, {"xx", "en"}};
    for (const auto& expected : cases) {
        // The language is fixed when the driver is built, so each case needs a driver of its own
        // and the fixture is not used.
        GameDriver game({.game = {.language = expected.language}});
        signIn(game);
        EXPECT_THAT(game.log().requests(api::kUserSelectBoard),
                    ElementsAre(HasSubstr("language_code="s + expected.board)))
            << expected.language;
    }
}

TEST_F(LoginJourney, AfterALogoutThePlayerLogsInByTheButtonAndDownloadsEverythingAgain) {
    signIn(game);
    // Drops the first login's requests; otherwise the exact match on a single system request below
    // would also see the earlier one.
    game.takeLog();
    game.java("logout");
    press(kLoginButton);
    game.waitForScene(SCENE_MAIN);
    // A plain string in ElementsAre has to match the whole body: all four versions are back at 0,
    // which makes the server send the complete catalogue.
    EXPECT_THAT(game.log().requests(api::kUserSelectSystem), ElementsAre("ai_v=0&box_v=0&item_v=0&league_v=0"));
    EXPECT_FALSE(SceneManager::getInstance().getIsLogout());
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(LoginJourney, MaintenanceEndsTheApp) {
    // The "%s" must appear on screen as it stands. Passing the text through a printf-style
    // formatter would alter it, and the message would not be found.
    game.server().setSettings({.maintenanceText = "Back at 5 (100%s sure)"});
    answer({.text = "Back at 5 (100%s sure)"});
    EXPECT_TRUE(game.hasEnded());
    EXPECT_THAT(game.log().requests(api::kUserLogin), IsEmpty());
}

TEST_F(LoginJourney, AForcedUpdateRunsToItsLastNotice) {
    game.server().setSettings({.newestVersion = "9.0.0", .update = server::UpdatePolicy::Forced});
    // The scripted answer comes from inside the app's own call, as the reaction to its check; the
    // test does not have to time it.
    game.activity().script(JavaCommandCode::CheckSelfUpdate,
                           [&](const std::string&) { game.activity().answer("checkSelfUpdateState", {"2"s}); });
    answer({.text = "Please update before continuing"});
    EXPECT_THAT(game.log().sent(JavaCommandCode::StartSelfUpdate), SizeIs(1));

    // 750,000,000 of 3,000,000,000 bytes make 25 percent. The total lies above 2,147,483,647, so a
    // 32-bit size anywhere on the way would spoil the figure.
    game.java("selfUpdateProgress", {std::int64_t{750'000'000}, std::int64_t{3'000'000'000}});
    EXPECT_EQ(game.findNode<ProgressBar>()->percentage(), 25);
    game.java("selfUpdateComplete");
    EXPECT_THAT(game.log().sent(JavaCommandCode::InstallSelfUpdate), SizeIs(1));
    answer({.text = "After installing"});
    game.snapshot("update_complete");
    // Confirm does not lead past this notice: it is still to be seen after the button was pressed.
    EXPECT_TRUE(game.sees({.text = "After installing"}));
}

TEST_F(LoginJourney, AnUpdateIsPassedWhenItIsDeclinedOrThereIsNothingToInstall) {
    game.server().setSettings({.newestVersion = "9.0.0", .update = server::UpdatePolicy::Optional});
    game.waitFor(kLoginButton);
    EXPECT_THAT(game.log().sent(JavaCommandCode::CheckSelfUpdate), SizeIs(1));

    restart();
    // Set after the restart and before the next step, in time for the check that the new start
    // makes.
    game.activity().script(JavaCommandCode::CheckSelfUpdate,
                           [&](const std::string&) { game.activity().answer("checkSelfUpdateState", {"1"s}); });
    answer({.text = "Update available"}, "No");
    game.waitFor(kLoginButton);
    EXPECT_THAT(game.log().sent(JavaCommandCode::StartSelfUpdate), IsEmpty());
}

TEST_F(LoginJourney, EachPlatformsAnswerIsPostedOnlyOnceALoginWasAskedFor) {
    // Callback, its arguments, and the body expected from them. Fields stand in alphabetical
    // order, not in that of the arguments: loginSuccess360 passes the id "c" before the key "k",
    // yet openkey comes first in the body.
    const std::vector<std::tuple<std::string, java::Arguments, std::string>> answers{
        {"loginSuccessTest", {"a"s}, "user_id=a&user_type=6"},
        {"loginSuccessGuest", {"b"s}, "user_id=b&user_type=3"},
        {"loginSuccess360", {"c"s, "k"s}, "openkey=k&user_id=c&user_type=21"},
        {"loginSuccessWeChat", {"d"s, "k"s}, "openkey=k&user_id=d&user_type=5"},
        {"loginSuccessQQ", {"e"s, "k"s, "10.0.0.1"s}, "openkey=k&user_id=e&user_type=4&userip=10.0.0.1"},
    };
    game.waitFor(kLoginButton);
    // Nobody has asked for a login yet, so these five answers and the failure after them must pass
    // without a request or a toast.
    for (const auto& [callback, arguments, body] : answers) game.java(callback, arguments);
    game.java("loginFail");
    EXPECT_THAT(game.log().sent(JavaCommandCode::ShowToast), IsEmpty());
    // This callback does post without being asked. The log since the start then holds its request
    // alone, which also proves that the five answers before it sent nothing.
    game.java("loginSuccessMi", {"f"s, "unused"s});
    EXPECT_THAT(game.takeLog().requests(api::kUserLogin), ElementsAre("user_id=f&user_type=3"));

    // From here on a login counts as asked for. Taking the log in each turn ties every request to
    // the callback just made.
    game.java("checkPermissionComplete");
    for (const auto& [callback, arguments, body] : answers) {
        game.java(callback, arguments);
        EXPECT_THAT(game.takeLog().requests(api::kUserLogin), ElementsAre(body));
    }
    game.java("loginFail");
    EXPECT_THAT(game.log().sent(JavaCommandCode::ShowToast), ElementsAre("Login failed"));
}

// Each status has its own outcome: 131 shows a message and leaves the button, 132 offers to give
// up the stored guest, 133 leads to the sign-up screen. The spoiled reply serves one request, so
// it is set anew before every press.
TEST_F(LoginJourney, TheServersRefusalsOfALoginEachHaveTheirWayOn) {
    spoilOnce(api::kUserLogin, R"({"status": 131})");
    press(kLoginButton);
    answer({.text = "could not be verified"});

    spoilOnce(api::kUserLogin, R"({"status": 132})");
    // A value to lose: the id must be empty after "Yes", and an id that was never set would prove
    // nothing.
    KeyValueStore::get().setString("guest_id", "someone");
    press(kLoginButton);
    answer({.text = "already registered"}, "Yes");
    EXPECT_EQ(KeyValueStore::get().getString("guest_id"), "");

    spoilOnce(api::kUserLogin, R"({"status": 133})");
    openSignUp();
    EXPECT_EQ(KeyValueStore::get().getString("guest_id"), game.activity().account().userId);
}

TEST_F(LoginJourney, EveryFailureOnTheWayLeavesANoticeAndTheButton) {
    // With a player on the server, a login that is not spoiled would reach the lobby, so what
    // stops it is the mishap alone.
    game.createPlayer("Tester");
    // The version is checked at the start, before any button is there, so this failure is answered
    // without a press.
    spoilOnce(api::kUserCheckAppVersion, "");
    answer(kNetworkError);

    // Broken transfers, text that is not JSON, error codes, and replies that report status 0 but
    // lack or garble their contents. All are met with the same notice.
    const std::vector<std::pair<Endpoint, std::string>> mishaps{
        {api::kUserLogin, "<html>"},
        {api::kUserLogin, R"({"status": 0, "user_status": 1})"},
        {api::kUserSelectSystem, R"({"status": 1})"},
        // No catalogue comes, and none is stored.
        {api::kUserSelectSystem, R"({"status": 0})"},
        {api::kUserSelectUser, R"({"status": 0, "user_info": 5})"},
        {api::kUserSelectMission, R"({"status": 1})"},
        {api::kShopGetShopList, R"({"status": 1})"},
        {api::kUserSelectBoard, ""},
    };
    // The press at the top of each turn also proves that the failure before it brought the button
    // back. The loading picture must be gone by then as well.
    for (const auto& [endpoint, body] : mishaps) {
        SCOPED_TRACE(endpoint.path);
        spoilOnce(endpoint, body);
        press(kLoginButton);
        answer(kNetworkError);
        EXPECT_FALSE(game.sees({.image = "loading_bg"}));
    }

    // The notice board may refuse: a status of 1 lets the login go on, while the failed transfer
    // in the last row above stopped it.
    spoilOnce(api::kUserSelectBoard, R"({"status": 1})");
    press(kLoginButton);
    game.waitForScene(SCENE_MAIN);
    // One entry for each catalogue item: the many broken attempts have neither doubled the
    // inventory nor left it short.
    EXPECT_EQ(UserInfo::getInstance().getInven().size(), DatabaseManager::getInstance().getAllItems().size());
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(LoginJourney, ACatalogueThatWentMissingIsDownloadedOnTheNextTry) {
    signIn(game);
    // Empties the catalogue while the versions are still stored. The first login after the restart
    // therefore gets none and has none, and fails; the next press has to fetch it afresh.
    DatabaseManager::getInstance().resetDB();
    restart();
    answer(kNetworkError);
    press(kLoginButton);
    game.waitForScene(SCENE_MAIN);
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(LoginJourney, ARefusedNicknameCanBeCorrected) {
    game.server().createPlayer({"6", "someoneelse"}, "Taken");
    openSignUp();
    for (const auto& [name, message] : std::vector<std::pair<std::string, std::string>>{
             {"", "Please enter a username."},
             {"가나다라마바사아자차카타파", "A nickname is 12 characters."},
             {"Taken", "Username is already taken."},
             {"a:b", "not allowed"},
         }) {
        confirmName(name);
        answer({.text = message});
    }
    // Four tries but two requests: half of the names are turned down on the device. "Taken" needs
    // the server, which alone knows the other player.
    EXPECT_THAT(game.log().requests(api::kUserUpdateUser), SizeIs(2));

    // Exactly 12 syllables, the longest name allowed; 13 were refused above. The limit counts
    // characters, since these 12 already take 36 bytes in UTF-8.
    confirmName("가나다라마바사아자차카타");
    game.waitForScene(SCENE_LOGIN);
}

TEST_F(LoginJourney, TheSignUpScreenIgnoresLoginCallbacksAndItsBackKeyForgetsTheAccount) {
    openSignUp();
    game.takeLog();
    // Callbacks that the login screen would act on. Here they must bring up no button and send
    // nothing.
    game.java("initUI");
    game.java("setAppVersion", {"7.7.7"s, "0"s});
    game.java("loginSuccessMi", {"f"s, ""s});
    EXPECT_FALSE(game.sees(kLoginButton));
    EXPECT_THAT(game.log().http, IsEmpty());

    // Makes sure that there is something to forget, so the empty values after the back key are a
    // real change.
    ASSERT_EQ(KeyValueStore::get().getString("user_type"), "21");
    game.back();
    EXPECT_TRUE(game.hasEnded());
    EXPECT_EQ(KeyValueStore::get().getString("user_type"), "");
    EXPECT_EQ(KeyValueStore::get().getString("user_id"), "");
}
