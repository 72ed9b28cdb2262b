/*
 * Drives the settings layer, the option scene, an older list of rows and the sign-up's country
 * picker through a simulated game, comparing what the screen shows with the logged requests and
 * messages and with the player's state. A journey signs in before anything else, because the
 * helpers need a running game to act on. The fixture's single GameDriver carries the state from
 * step to step, also across a restart. The parameterised suite at the end goes through the option
 * scene and the sign-up again in other languages and finds its buttons by text key.
 */
#include <gmock/gmock.h>

#include "GameServer.h"
#include "account/settings/OptionControls.h"
#include "account/settings/OptionScene.h"
#include "account/settings/SettingLayer.h"
#include "account/settings/SettingViewLayer.h"
#include "account/signup/NickNameSettingScene.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/TableView.h"
#include "support/JourneySteps.h"
#include "support/LanguageTour.h"
#include "support/SignedIn.h"
#include "support/Visitor.h"

using namespace engine;
using namespace testing;
using namespace OptionControls;

namespace {

// The switches share one picture folder, so the tag tells them apart; the close control has a
// picture of its own. The image given is just a part of the node's full name, which is why showsOn
// can read the ending from the node it finds.
Find control(int tag) {
    return {.image = tag == kCloseTag ? "common_ui_close" : "ui_option_scene", .tag = tag, .type = "Sprite"};
}

class SettingsJourney : public Test {
protected:
    // Runs after each journey, so one whose own expectations all held still fails if the log noted
    // something missing.
    void TearDown() override { EXPECT_THAT(game.log().missing, IsEmpty()); }

    // Needs the lobby on screen, with its option button free to tap. A failed ASSERT returns from
    // this helper alone, and the calling journey carries on.
    void openSettings() {
        game.stepSeconds(1);
        game.tap({.image = "btn_option"});
        game.stepSeconds(1.5);
        ASSERT_TRUE(isOpen());
    }

    // Changes the scene through SceneManager, with no button involved; the step lets the change
    // take effect before a journey looks for controls.
    void openOptionScene() {
        SceneManager::getInstance().changeScene(SCENE_MAIN, SCENE_OPTION);
        game.step();
    }

    bool isOpen() const { return game.findNode<SettingViewLayer>() != nullptr; }
    // Reads the state from the picture drawn, not from stored settings. Any picture with another
    // ending counts as off.
    bool showsOn(Tag tag) { return game.waitFor(control(tag)).image.ends_with("option_switch_on.png"); }
    std::size_t quitRequests() const { return game.log().sent(JavaCommandCode::ShowQuitDialog).size(); }

    GameDriver game;
};

TEST_F(SettingsJourney, TheSwitchesAreRememberedAfterARestart) {
    signIn(game);
    openSettings();
    const bool pushWasOn = showsOn(kPushTag);
    game.takeLog();
    game.tap(control(kSoundTag));
    game.tap(control(kPushTag));
    // This tap comes before the game is stepped on and must not count. If it did, there would be
    // two requests, and push_yn would be back at its first value.
    game.tap(control(kPushTag));
    game.step(2);
    EXPECT_THAT(game.log().requests(api::kUserUpdateUserPush), SizeIs(1));
    EXPECT_EQ(UserInfo::getInstance().getUserIDInfo().push_yn, !pushWasOn);
    EXPECT_FALSE(SoundManager::isEffectOn());

    game.restart();
    game.waitForScene(SCENE_MAIN);
    openSettings();
    EXPECT_FALSE(showsOn(kSoundTag));
    EXPECT_EQ(showsOn(kPushTag), !pushWasOn);
    game.tap(control(kSoundTag));
    game.snapshot("settings");
    // One tap on the sound switch has to bring back both music and effects.
    EXPECT_TRUE(SoundManager::isBgmOn() && SoundManager::isEffectOn());
}

TEST_F(SettingsJourney, AFailedPushRequestPutsTheSwitchBack) {
    signIn(game);
    openSettings();
    const bool wasOn = showsOn(kPushTag);
    // Three useless replies: an empty one, one that is not JSON, and valid JSON with a status of
    // 7. Each round must end where it began, so wasOn holds for all of them.
    for (const std::string body : {"", "<html>", R"({"status":7})"}) {
        spoilReplies(game, api::kUserUpdateUserPush, body);
        game.tap(control(kPushTag));
        // The switch flips at once, without waiting for the reply. The steps that follow let the
        // failure arrive, which turns it back.
        EXPECT_NE(showsOn(kPushTag), wasOn) << body;
        game.step(2);
        EXPECT_EQ(showsOn(kPushTag), wasOn) << body;
        EXPECT_EQ(UserInfo::getInstance().getUserIDInfo().push_yn, wasOn) << body;
    }
}

TEST_F(SettingsJourney, EachWayOutFreesTheLobbyAndOnlyLogoutAsksToQuit) {
    signIn(game);
    openSettings();
    game.tap(control(kCloseTag));
    // A second tap before any time is stepped must not disturb the closing.
    game.tap(control(kCloseTag));
    game.stepSeconds(0.5);
    EXPECT_FALSE(isOpen());

    // Opening again needs a tap on the lobby's own button, so it also proves that the last way out
    // gave the lobby its touches back.
    openSettings();
    game.back();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(quitRequests(), 0);

    openSettings();
    game.tap({.text = "Logout"});
    EXPECT_FALSE(isOpen());
    // The log is counted from the start, so this 1 belongs to the logout; the back key had left it
    // at 0.
    EXPECT_EQ(quitRequests(), 1);
}

TEST_F(SettingsJourney, TheLegalPagesOpenAndTheHiddenControlPaysOnlyDevelopers) {
    signIn(game);
    openSettings();
    for (const char* page : {"Privacy policy", "Terms of service"}) {
        game.tap({.text = page});
        game.stepSeconds(0.5);
        game.tap({.text = "Close"});
        game.step();
    }
    const std::string base = game.server().baseUrl();
    EXPECT_THAT(game.log().sent(JavaCommandCode::ShowWebPage),
                ElementsAre("Privacy policy#" + base + "/privacy.do", "Terms of service#" + base + "/terms.do"));
    EXPECT_THAT(game.log().requests(api::kMobileCheat), IsEmpty());

    const int crosses = serverPlayer(game).cash;
    // The order matters: crosses is read once before the loop, so the round that pays nothing has
    // to come before the one that adds 10000.
    for (const bool developer : {false, true}) {
        game.server().setSettings({.developer = developer});
        game.tap(Vec2{360, 636});
        game.stepSeconds(1.5);
        EXPECT_EQ(game.sees({.text = "[cheat] cross + 10000"}), developer);
        EXPECT_EQ(serverPlayer(game).cash, crosses + (developer ? 10000 : 0));
        EXPECT_TRUE(agreesWithServer(game));
    }
}

TEST_F(SettingsJourney, TheOptionScreenKeepsOnlyItsSoundSwitchAndIsLeftOnce) {
    signInToEmptyStage(game);
    // Kept to check later that closing returns to this very stage and not to a newly built one.
    const engine::Ref<Scene> lobby = &game.stage();
    openOptionScene();
    for (const Tag tag : {kSoundTag, kVibrationTag, kPushTag}) {
        game.tap(control(tag));
        EXPECT_FALSE(showsOn(tag));
    }
    game.tap(control(kCouponTag));
    game.step(15);
    game.tap(control(kCloseTag));
    game.tap(control(kCloseTag));
    game.stepSeconds(1);
    EXPECT_EQ(&game.stage(), lobby.get());

    openOptionScene();
    // All three switches were turned off above, but only the sound switch is still off when the
    // scene is built anew.
    EXPECT_THAT((std::array{showsOn(kSoundTag), showsOn(kVibrationTag), showsOn(kPushTag)}),
                ElementsAre(false, true, true));
    game.snapshot("option_scene");
    game.findNode<OptionScene>()->SelectCallback(OptionScene::kLogoutTag);
    game.stepSeconds(1);
    game.tap({.text = "확인"});
    EXPECT_THAT(game.log().sent(JavaCommandCode::FacebookLogout), SizeIs(1));
    EXPECT_EQ(game.scene(), SCENE_LOGIN);
}

TEST_F(SettingsJourney, TheOlderListBuildsItsSixRowsAndNoOthers) {
    signInToEmptyStage(game);
    for (int cell = 1; cell <= 6; ++cell) {
        // Stacks the rows 110 apart, from y = 790 for cell 1 to y = 240 for cell 6.
        game.stage().addChild(makeRef<SettingLayer>(cell, true))->setPosition({0, 900 - 110 * cell});
    }
    game.tap({.tag = 301});
    EXPECT_TRUE(game.sees({.image = "btn_off"}));
    for (int tag = 300; tag <= 308; ++tag) EXPECT_TRUE(game.sees({.tag = tag})) << tag;
    game.snapshot("setting_rows");
    // Cells 0 and 7 lie just outside the valid range of 1 to 6; cell 1 without isSound must stay
    // empty as well.
    for (const auto& [cell, isSound] : {std::pair{0, true}, {7, true}, {1, false}}) {
        EXPECT_THAT(makeRef<SettingLayer>(cell, isSound)->children(), IsEmpty());
    }
}

TEST_F(SettingsJourney, TheCountryPickerHandsItsRowNumberToTheSignUp) {
    signInToEmptyStage(game);
    game.run(NickNameSettingScene::scene());
    NickNameSettingScene& signUp = *game.findNode<NickNameSettingScene>();
    // Scrolls by 110 for each row passed: row 1 moves nothing, row 237 moves the table by 110 *
    // 236 = 25960.
    const auto openPicker = [&](int firstRowShown) {
        signUp.menuCallbackFinish(NickNameSettingScene::kCountryTag);
        game.step();
        TableView& table = *game.findNode<TableView>();
        table.setContentOffset(table.contentOffset() + Vec2{0, 110 * (firstRowShown - 1)});
    };

    struct Choice {
        // Says only how far to scroll. The chosen row may lie further down, as when the table
        // stands at row 237 and the code is 242.
        int firstRowShown;
        std::string name;
        std::string code;
    };
    for (const Choice& choice : {Choice{1, "Abkhazia", "1"},
                                 {237, "Zimbabwe", "242"},
                                 {198, "South Georgia and the\nSouth Sandwich Islands", "201"}}) {
        openPicker(choice.firstRowShown);
        game.snapshot("country_picker");
        game.tap({.text = choice.name});
        EXPECT_EQ(signUp.countryCode(), choice.code);
        EXPECT_EQ(game.findNode<SelectCountryView>(), nullptr);
    }

    openPicker(1);
    game.tap({.text = "Cancel"});
    // Cancelling keeps the code of the last choice made in the loop.
    EXPECT_EQ(signUp.countryCode(), "201");
    EXPECT_TRUE(game.sees({.type = "EditBox"}));
    game.tap({.text = "Confirm"});
    game.waitFor({.text = "Please enter a username."});
}

class AccountScreensInEachLanguage : public LanguageTour {};

TEST_P(AccountScreensInEachLanguage, LackNoPictureOrText) {
    signInToEmptyStage(game);
    SceneManager::getInstance().changeScene(SCENE_MAIN, SCENE_OPTION);
    game.stepSeconds(1);
    game.tap(control(kSoundTag));
    look("option_scene");

    game.run(NickNameSettingScene::scene());
    game.findNode<NickNameSettingScene>()->menuCallbackFinish(NickNameSettingScene::kCountryTag);
    look("country_picker");
    // Looked up by key, since the label differs from language to language.
    game.tap(localized("TEXT_COMMON_CANCEL"));
    game.tap(localized("TEXT_COMMON_CONFIRM"));
    game.waitFor(localized("TEXT_EMPTY_NAME"));
    look("sign_up");
}

INSTANTIATE_TEST_SUITE_P(In, AccountScreensInEachLanguage, Values("ko", "zh", "ja"), LanguageName());

}  // namespace
