/*
 * Sends one signed-in player through the lobby: out to the next screens and back, into its
 * windows, and through the lessons and notices that can meet the player on arrival. Tests shape
 * that arrival beforehand, through the player on the server, the local key-value store, the scene
 * factories or a spoiled reply, because the lobby reads these as it opens. They then press buttons
 * and judge by what is on show, by the game's log and by the local record compared with the
 * server. The language tests at the end look for missing resources instead.
 */
#include "LobbyJourney.h"
#include "core/app/AppManager.h"
#include "core/player/StoreKeys.h"
#include "core/scene/SceneManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/io/KeyValueStore.h"
#include "online/LoadBalancingListener.h"
#include "online/MatchProfileMessage.h"
#include "shop/ShopItem.h"
#include "support/LanguageTour.h"
#include "support/Visitor.h"

using namespace engine;
using namespace testing;

namespace {

const Find kProfileButton{.image = "id_bg"};

class LobbyScreenJourney : public LobbyJourney {
protected:
    /// The screens beyond the lobby have journeys of their own.
    static void emptyTheNextScreens() {
        // The factories belong to the shared SceneManager, so this must run before a button that
        // leads to one of these screens is pressed. A bare scene then stands in, and only the
        // arrival under the right id is tested.
        for (const SceneId id : {SCENE_SHOP, SCENE_ZOMBIE_SETTING, SCENE_ARCADE_MODE, SCENE_BATTLE_WAITING_ROOM}) {
            SceneManager::getInstance().factories().screens[id] = Scene::create;
        }
    }

    // An emptied screen has no button for the way back, so the change of scene is made directly.
    // Waiting on both sides keeps the caller from pressing a lobby button in the middle of a
    // change.
    void returnFrom(SceneId screen) {
        game.waitForScene(screen);
        SceneManager::getInstance().changeScene(screen, SCENE_MAIN);
        game.waitForScene(SCENE_MAIN);
    }

    // Taps one fixed point until the dialog has run out of lines. The lobby must still not answer
    // afterwards, since the lesson goes on and waits for the one button that the caller presses
    // next.
    void finishChat() {
        game.waitFor({.type = "ChatDialog"});
        EXPECT_FALSE(lobbyAnswers());
        while (game.sees({.type = "ChatDialog"})) game.tap({578, 106});
        EXPECT_FALSE(lobbyAnswers());
    }

    // The question is put by the Java side, so the command sent to it is counted, not a window in
    // the scene.
    std::size_t quitRequests() { return game.log().sent(JavaCommandCode::ShowQuitDialog).size(); }
};

TEST_F(LobbyScreenJourney, EachWayOutLeadsToItsScreenAndTheLobbyWorksAfterwards) {
    emptyTheNextScreens();
    signIn(game);
    game.stepSeconds(2);
    game.snapshot("lobby");

    const std::vector<std::pair<Find, SceneId>> ways{
        {{.image = "btn_single"}, SCENE_ARCADE_MODE},
        {{.image = "btn_vs"}, SCENE_BATTLE_WAITING_ROOM},
        {{.image = "btn_show_character"}, SCENE_ZOMBIE_SETTING},
        {{.tag = static_cast<int>(LobbyButton::Fighter)}, SCENE_ZOMBIE_SETTING},
        {{.image = "btn_shop"}, SCENE_SHOP},
    };
    // Each round starts from the lobby that the round before came back to, so a way out that
    // leaves the lobby blocked makes the next press fail.
    for (const auto& [button, screen] : ways) {
        press(button);
        returnFrom(screen);
    }

    game.stepSeconds(0.6);
    EXPECT_FALSE(game.sees({.image = "common_ui_loading"}));
    // Five presses were made, and the three sounds here and the two below account for all of them.
    EXPECT_THAT(game.log().sounds(), Contains("sound/ui/button_grave.mp3").Times(3));
    EXPECT_THAT(game.log().sounds(), Contains("sound/ui/button01.mp3").Times(2));
    // The arrival at sign-in registers once and each of the five returns once more, which makes
    // six.
    EXPECT_THAT(game.log().requests(api::kUserUpdateUserPush), AllOf(SizeIs(6), Each(HasSubstr("language=en"))));
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(LobbyScreenJourney, TheBackKeyClosesWhatIsOpenAndOnlyThenAsksToQuit) {
    signIn(game);
    for (const Find& button :
         {kMissionButton, kMailButton, kProfileButton, Find{.image = "btn_option"}, Find{.image = "btn_friends"}}) {
        SCOPED_TRACE(describe(button));
        press(button);
        game.stepSeconds(0.8);
        // An open window has to switch the menu off, or a press could reach the buttons behind it.
        EXPECT_FALSE(lobby().menu().isEnabled());
        game.back();
        game.stepSeconds(0.6);
        EXPECT_TRUE(lobbyAnswers());
    }

    press({.image = "zombie_package_shop"});
    game.back();
    EXPECT_TRUE(game.sees({.type = "ShopPopup"})) << "its offer must be answered first";
    // This closes the popup alone. The back key that follows still finds something to close, which
    // is why no request to quit has been counted by then.
    press(kClose);
    game.back();
    EXPECT_TRUE(lobbyAnswers());
    EXPECT_EQ(quitRequests(), 0);

    game.back();
    EXPECT_EQ(quitRequests(), 1);
}

TEST_F(LobbyScreenJourney, AFailedProfileRequestLeavesNoSpinnerAndNoMessage) {
    signIn(game);
    // An absent reply, one that is not JSON and one that reports an error must all end the same
    // way. The lobby can answer only when the wait for the profile is over.
    for (const char* body : {"", "no json", R"({"status": 1})"}) {
        SCOPED_TRACE(body);
        spoil(api::kUserSelectTargetInfo, body);
        press(kProfileButton);

        EXPECT_FALSE(game.sees({.type = "CustomPopup"}));
        EXPECT_TRUE(lobbyAnswers());
    }
}

TEST_F(LobbyScreenJourney, OnlyARefusedPushRegistrationShowsAnError) {
    // Spoiled before signing in, because the first registration goes out on entering the lobby.
    spoil(api::kUserUpdateUserPush, "");
    signIn(game);
    EXPECT_FALSE(game.sees({.type = "CustomPopup"}));

    spoil(api::kUserUpdateUserPush, R"({"status": 1})");
    // Runs the entry checks again in the same lobby, so the second spoiled reply is met without a
    // new sign-in.
    lobby().runEntryChecks();
    game.waitFor(kNetworkError);
}

TEST_F(LobbyScreenJourney, ThePackageButtonIsMarkedOnceAPurchaseRewardIsEarned) {
    signIn(game);
    EXPECT_FALSE(isMarked(LobbyButton::Packages));

    // Exactly the threshold of the first reward, so that reaching it must be enough. The record is
    // written directly, hence the notification posted by hand.
    record().charge_total = UserInfo::getInstance().getVipRewardInfoList().front()->threshold;
    NotificationCenter::get().post(ShopCatalogue::kChargeToralChanged);

    EXPECT_TRUE(isMarked(LobbyButton::Packages));
}

TEST_F(LobbyScreenJourney, AMatchThatReachesTheLobbyIsFought) {
    std::vector<std::string> fights;
    // Takes the place of the real battle and keeps the number of each fight that is started.
    SceneManager::getInstance().factories().battle = [&fights](const BattleSetup& setup) {
        fights.push_back(setup.fightText);
        return Scene::create();
    };
    signIn(game, {}, "Mort");
    IRevMsg& receiver = *LoadBalancingListener::getInstance().getRevMsgListener();

    // None of these may start a fight; the fourth has the right keyword but no number after it.
    for (const char* notice : {"connect", "connectfail", "info:broken", "roomseq", "leaveRoom"})
        receiver.receiveMsg(notice);
    EXPECT_THAT(fights, IsEmpty());
    // The profile has to come before the room number, as the fight needs an opponent. The local
    // player's own profile is used, so the enemy ends up with the name Mort too.
    receiver.receiveMsg(MatchProfileMessage::ofLocalPlayer());
    receiver.receiveMsg("roomseq:77");

    EXPECT_THAT(fights, ElementsAre("77"));
    EXPECT_EQ(UserInfo::getEnemyInstance().getUserIDInfo().nick_name, "Mort");
}

TEST_F(LobbyScreenJourney, HeartsGrowBackAsOnTheServer) {
    signIn(game, [](server::PlayerState& player) { player.heart = 1; });

    // 630 seconds hold two full spans of 300 and 30 seconds over, so one heart becomes three.
    game.away(2 * 300 + 30);
    game.stepSeconds(1.1);
    EXPECT_EQ(record().heart, 3);
    EXPECT_TRUE(agreesWithServer(game));

    // An hour would be enough for twelve hearts, but growth stops at five.
    game.away(kHour);
    game.stepSeconds(1.1);
    EXPECT_EQ(record().heart, 5);
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(LobbyScreenJourney, TheLeagueLessonComesOnceAndLeadsToVersus) {
    emptyTheNextScreens();
    // The flag and the cleared stage must be in place before signing in, as the lobby decides on
    // entry whether to give the lesson.
    KeyValueStore::get().setBool(storeKey::kLeagueOpenTutorialDone, false);
    signIn(game, [](server::PlayerState& player) { player.clearStage = 3; });

    finishChat();
    game.stepSeconds(0.6);
    game.snapshot("lobby_league_guide");
    press({.image = "btn_vs"});
    returnFrom(SCENE_BATTLE_WAITING_ROOM);

    // The lobby has been entered a second time by now; had the lesson come again, it would not
    // answer.
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(LobbyScreenJourney, TheShopLessonLeadsToTheShop) {
    emptyTheNextScreens();
    KeyValueStore::get().setBool("is_complete_shop_t", false);
    signIn(game, [](server::PlayerState& player) { player.clearStage = 1; });

    finishChat();
    press({.image = "btn_shop"});

    game.waitForScene(SCENE_SHOP);
}

TEST_F(LobbyScreenJourney, AnotherScreenCanSendThePlayerToTheMissions) {
    // The tag is a note to the next lobby that opens, so it is set before signing in. The lobby
    // clears it once followed, or every later visit would open the missions again.
    SceneManager::getInstance().setMoveTag(MainScene::kMoveToMissions);
    signIn(game);

    game.waitFor({.text = "Daily\nmission"});
    EXPECT_EQ(SceneManager::getInstance().getMoveTag(), 0);
}

TEST(LobbyLanguages, NothingIsMissingInAnyOfThem) {
    for (const std::string language : {"ko", "zh", "ja"}) {
        DriverOptions options;
        options.game.language = language;
        // The language is fixed when a game starts, so each one gets its own game, which ends with
        // its round of the loop.
        GameDriver game(options);
        signIn(game);
        game.stepSeconds(0.7);
        game.snapshot("lobby_" + language);

        EXPECT_THAT(game.log().missing, IsEmpty()) << language;
    }
}

/// What a first run leaves out: a poster, the event missions and a boss who breaks his chains.
class LobbyWindowsInEveryLanguage : public LanguageTour {};

TEST_P(LobbyWindowsInEveryLanguage, LackNothing) {
    signIn(game, [](server::PlayerState& player) { player.clearStage = 9; });

    const Find notices{.type = "NoticePopup"};
    // The lobby's greeting is already over after signing in. It is started again as if the app had
    // just been launched, to bring up the posters.
    AppManager::getInstance().setAppLaunch(true);
    game.findNode<MainScene>()->greeting().start();
    game.waitFor(notices);
    game.stepSeconds(0.7);
    game.snapshot("lobby_notice_" + GetParam());
    // Bounded at five, so a poster that will not close fails the check below and does not hang the
    // test.
    for (int poster = 0; poster < 5 && game.sees(notices); ++poster) {
        game.tap({.image = "notice_check"});
        game.stepSeconds(0.5);
    }
    EXPECT_FALSE(game.sees(notices));

    // The mission is complete, five of five, and has 90061 seconds left: one day, one hour, one
    // minute and one second, so each part of the countdown has something to show.
    spoilReplies(game, api::kUserSelectMission, R"({"status": 0, "mission_list": [{"mission_seq": 9001,
        "mission_type": 3, "mission_kind_type": 1, "mission_name": "", "mission_number": 5, "mission_all_number": 5,
        "reward_type": 2, "reward_val": 300, "expired_date": 90061}]})");
    game.tap(kMissionButton);
    game.waitFor(localized("TEXT_EVENT_MISSION_ENDS_IN"));
    look("lobby_event_missions");
    game.back();
    game.stepSeconds(0.5);

    // No battle is fought here, so the boss is announced by writing the stored value before the
    // arcade screen opens. That screen is the real one in this test.
    KeyValueStore::get().setInt("new_challenger", 8);
    game.tap({.image = "btn_single"});
    game.waitForScene(SCENE_ARCADE_MODE);
    game.waitFor({.image = "new_challenger.png"});
    look("arcade_boss");
}

INSTANTIATE_TEST_SUITE_P(In, LobbyWindowsInEveryLanguage, kEveryLanguage, LanguageName());

}  // namespace
