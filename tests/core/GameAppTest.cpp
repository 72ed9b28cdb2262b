/*
 * Drives the application's edges without booting the scenes: pause and resume, the sound switches,
 * the callbacks that Java makes and the calls sent back to it. Results are read from the driver's
 * log, from the audio state or from the notifications that the fixture collects. Several tests go
 * through singletons whose state outlives a single call, so the order of the steps within a test
 * matters.
 */
#include "core/app/GameApp.h"

#include <gmock/gmock.h>

#include "core/app/GameAnalytics.h"
#include "core/app/Host.h"
#include "core/java/NativeUtils.h"
#include "core/java/WebViewBridge.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/Audio.h"
#include "engine/io/KeyValueStore.h"
#include "shop/ShopItem.h"
#include "support/GameDriver.h"

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kBattleMusic = "sound/bgm/bgm_game_2.mp3";
constexpr const char* kClick = "sound/ui/button01.mp3";

// Records each observed notification as its name followed directly by its text, in the order of
// arrival. Tests must call observe for a name before the event, since only observed names are
// recorded.
class GameAppTest : public testing::Test {
protected:
    void observe(const std::string& name) {
        NotificationCenter::get().addObserver(&owner_, name,
                                              [this, name](const std::string& text) { posted.push_back(name + text); });
    }

    GameDriver game{{.boot = false}};
    std::vector<std::string> posted;

private:
    // Declared last and so destroyed first, while posted, which the callbacks write to, still
    // exists.
    Tracked owner_;
};

}  // namespace

TEST_F(GameAppTest, MusicComesBackFromTheBackgroundOnlyWhenItsSwitchIsOn) {
    observe("OnPause");
    observe("OnResume");
    SoundManager::getInstance().playBGM(kBattleMusic, true);
    game.away(5);
    EXPECT_TRUE(Audio::get().isMusicPlaying());

    // The switch is written to the store directly, not through SoundManager, so the music plays on
    // until the game goes away. Coming back reads the switch and leaves the music off.
    KeyValueStore::get().setBool("sound_bgm", false);
    game.away(5);
    EXPECT_FALSE(Audio::get().isMusicPlaying());
    // Both notifications are posted on each trip, whatever the switch says.
    EXPECT_THAT(posted, ElementsAre("OnPause", "OnResume", "OnPause", "OnResume"));
}

TEST_F(GameAppTest, OnlyTheUncheckedFormPlaysOverOtherMusic) {
    SoundManager& sound = SoundManager::getInstance();
    sound.onBgm();
    sound.playBGM(kBattleMusic, true);
    // Turning the switch on has already started the lobby music, and playBGM gives way to whatever
    // is playing.
    EXPECT_EQ(Audio::get().currentMusic(), SoundManager::kLobbyMusic);
    sound.playBGMDontCheck(kBattleMusic, true);
    EXPECT_EQ(Audio::get().currentMusic(), kBattleMusic);

    sound.offBgm();
    // The unchecked form skips only the test for other music. It still obeys the switch.
    sound.playBGMDontCheck(kBattleMusic, true);
    EXPECT_FALSE(Audio::get().isMusicPlaying());
}

TEST_F(GameAppTest, TheSoundSwitchesSurviveARestart) {
    SoundManager::getInstance().offBgm();
    SoundManager::getInstance().offEffect();
    game.restart();

    // Fetched again after the restart, not kept from before it, so that the switches have to come
    // from the store.
    SoundManager& sound = SoundManager::getInstance();
    sound.playBGM(kBattleMusic, true);
    sound.playEffect(kClick);
    EXPECT_FALSE(Audio::get().isMusicPlaying());
    EXPECT_THAT(game.log().sounds(), IsEmpty());

    sound.onEffect();
    sound.playEffect(kClick);
    // Only one click is logged: the one requested while effects were off is dropped and not played
    // later.
    EXPECT_THAT(game.log().sounds(), ElementsAre(kClick));
}

TEST_F(GameAppTest, AnalyticsEventsJoinTheirThreeValues) {
    GameAnalytics::get("gold");
    GameAnalytics::upgrade("club", 4);
    GameAnalytics::clickWhere("shop", "MAIN");
    // get supplies the third value itself, a 1, where upgrade passes its level and clickWhere its
    // place.
    EXPECT_THAT(game.log().sent(JavaCommandCode::AnalyticsEvent),
                ElementsAre("get:gold:1", "upgrade:club:4", "click:shop:MAIN"));
}

TEST_F(GameAppTest, NativeCallbacksBecomeNotifications) {
    for (const char* name : {"AndroidPush", "AndroidAds", "360BuyComplete", "TencentBuyFail"}) observe(name);
    game.java("receivePushFriendFight", {"Kim"s, "3"s, "57"s});
    // An ads result of 0 posts nothing. Only the 1 on the next line does, so AndroidAds appears
    // once below.
    game.java("adsResult", {0});
    game.java("adsResult", {1});
    game.java("completeBuy360", {"ignored"s});
    game.java("failBuyTencent");
    // A text where a number belongs, too few arguments and an unknown name all throw, and none of
    // them leaves a notification behind.
    EXPECT_THROW(game.java("adsResult", {"1"s}), std::runtime_error);
    EXPECT_THROW(game.java("receivePushFriendFight", {"Kim"s}), std::runtime_error);
    EXPECT_THROW(game.java("noSuchCallback"), std::runtime_error);

    // The three push values are joined by colons, while the argument of completeBuy360 is dropped.
    EXPECT_THAT(posted, ElementsAre("AndroidPushKim:3:57", "AndroidAds", "360BuyComplete", "TencentBuyFail"));
}

TEST_F(GameAppTest, TheTencentRecordTakesItsTextsInItsOwnOrder) {
    game.java("getTencentUserInfo", {"1"s, "2"s, "3"s, "4"s, "5"s, "6"s, "7"s, "8"s});
    // The fifth text moves up to third place and pushes the third and fourth back by one; the
    // others keep their positions.
    EXPECT_THAT(UserInfo::getInstance().getTencentUserInfo().texts,
                ElementsAre("1", "2", "5", "3", "4", "6", "7", "8"));
}

TEST_F(GameAppTest, ALogoutReportsThePlayerWhoIsLeavingAndThenForgetsThem) {
    UserInfo& player = UserInfo::getInstance();
    player.setUserIDInfo({.user_id = "u1", .nick_name = "Kim \"K\""});
    player.getUserGameInfo() = {.gold = -5, .cash = 30, .league = 4, .charge_total = 60};
    UserInfo::VipRewards track;
    // The thresholds decide the vip number in the report. A charge_total of 60 reaches 30 and 60
    // but not 90, and the report says 3, one more than the two reached.
    for (const int threshold : {30, 60, 90, 120}) track.emplace_back(makeRef<VipRewardInfo>())->threshold = threshold;
    player.setVipRewardInfoList(track);
    game.java("logout");

    // The report still carries the name and balances, so it has to be built before the record is
    // cleared. The gold of -5 goes out as 0, and the quotes in the name are escaped to keep the
    // JSON valid.
    EXPECT_THAT(game.log().sent(JavaCommandCode::RoleReport360),
                ElementsAre(R"({"type":"exitServer","roleid":"u1","rolename":"Kim \"K\"","rolelevel":"4","power":"0",)"
                            R"("vip":"3","balance":[{"balanceid":"1","balancename":"gold","balancenum":"0"},)"
                            R"({"balanceid":"2","balancename":"cash","balancenum":"30"}]})"));
    EXPECT_EQ(UserInfo::getInstance().getUserIDInfo().nick_name, "");
}

TEST_F(GameAppTest, TheOlderChallengeCheckWaitsUntilTheLobbyIsRunning) {
    SceneManager& scenes = SceneManager::getInstance();
    // An empty scene stands in for the lobby, so any request in the log comes from the check and
    // not from the screen.
    scenes.factories().screens[SCENE_MAIN] = [] { return Scene::create(); };
    scenes.changeScene(SCENE_INTRO, SCENE_MAIN);
    // The scene change has been asked for but takes effect only with the next step, so this check
    // comes too early and sends nothing.
    GameApp::requestCheckFriendFightByTag();
    game.step();
    EXPECT_THAT(game.log().http, IsEmpty());

    GameApp::requestCheckFriendFightByTag();
    game.step();
    EXPECT_THAT(game.log().http, testing::SizeIs(1));
}

TEST_F(GameAppTest, AWebViewsRectangleReachesJavaInPixels) {
    // Stands in for the Java side: it notes each call and answers nullopt, as if no method gave a
    // result.
    struct Recorder : java::Activity {
        std::optional<java::Value> call(const java::Call& call) override {
            calls.emplace_back(call.method, call.arguments);
            return std::nullopt;
        }
        std::vector<std::pair<std::string, java::Arguments>> calls;
    } activity;
    Host::getInstance().connect({.frameSize = {400, 640}}, &activity);
    // The bridge is a temporary that dies at the end of this statement, which is why removeWebView
    // is recorded before isSignedIn.
    WebViewBridge().showWebView("page", 100, 200, 300, 400);
    EXPECT_FALSE(NativeUtils::isSignedIn()) << "a missing method counts as false";
    // The host holds a pointer to the local activity, so it must be disconnected before the test
    // returns.
    Host::getInstance().connect({}, nullptr);

    using Call = std::pair<std::string, java::Arguments>;
    // In this frame lengths are halved: 300 by 400 becomes 150 by 200, and y goes from 200 to 100.
    // x is 100 / 2 plus a side margin of 20, so 70.
    EXPECT_THAT(activity.calls, ElementsAre(Call("displayWebView", {70, 100, 150, 200}), Call("updateURL", {"page"s}),
                                            Call("removeWebView", {}), Call("isSignedIn", {})));
}
