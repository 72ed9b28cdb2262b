/*
 * Gives the monkey its starting points as three tables, whose rows pair the class name of a screen
 * with a function that leads there. First-time leads begin at an empty save folder and either walk
 * the legs of the first run or sign in by themselves. The other two tables expect a visitor
 * already in the lobby. A lead need not wait for its screen, because the caller does so by the
 * class name in the row.
 */
#include "Places.h"

#include "Rival.h"
#include "lobby/attendance/Attendance.h"
#include "support/Battles.h"
#include "support/SignedIn.h"
#include "support/Tours.h"
#include "support/Visitor.h"

namespace {

constexpr int kSecondsPerDay = 24 * 3600;
// The same button starts a fight behind both the arcade and the versus door, which is why
// startFight can take either.
const Find kFight{.image = "arcade_game_start_n"};

// Takes the class name of a node, unlike the visitor's own method, which takes a scene constant.
// Popups can therefore be reached this way too.
void goAlongTo(Visitor& visitor, const char* screen) {
    visitor.goAlongUntil(screen, [&] { return visitor.game().sees({.type = screen}); });
}

void walk(Visitor& visitor, std::span<const Leg> legs) {
    for (const Leg& leg : legs) leg.walk(visitor);
}

void enter(Visitor& visitor, const char* door) {
    visitor.press({.image = door});
    // An offer lying over the new screen could get in the way of the next press.
    visitor.declineOffers();
}

void comeBackTomorrow(Visitor& visitor) {
    // An earlier place may already have used up the bonus, so it is made due again before the day
    // passes and the game restarts.
    Attendance::setNextDueIn(0);
    visitor.game().away(kSecondsPerDay);
    visitor.game().step();
    visitor.game().restart();
    goAlongTo(visitor, "CheckAttendanceLayer");
}

void startFight(Visitor& visitor, const char* door) {
    enter(visitor, door);
    // A new opponent's lock breaks first.
    visitor.wait(3);
    // Offers were declined on entering, but another may have come up during the wait, and the
    // fight button is next.
    visitor.declineOffers();
    visitor.press(kFight);
    visitor.waitUntil(
        "a battle", [] { return runningBattle() != nullptr; }, 30);
}

// Returns once the knockout is dealt, without waiting for what follows. So "finish" and "versus
// result" can share the same call: the caller waits for the input board in one and for the result
// scene in the other.
void decideFight(Visitor& visitor, const char* door, GameResult result) {
    startFight(visitor, door);
    knockOut(visitor.game(), result);
}

void openChest(Visitor& visitor) {
    // The day away lets the chest be free again, even if an earlier place has opened it.
    visitor.game().away(kSecondsPerDay);
    visitor.returnToLobby();
    visitor.press({.type = "FreeChestButton"});
}

void openRanking(Visitor& visitor) {
    enter(visitor, "btn_vs");
    visitor.press({.image = "league_point_icon"});
}

void acceptChallenge(Visitor& visitor, Rival& rival) {
    // The question answered with yes comes from this challenge, so the rival has to act first.
    rival.challenge();
    visitor.press(localized("TEXT_COMMON_YES"));
    rival.waitForBattle();
}

// Some rows walk only the start of the first battles: first(1) ends with the intro battle showing,
// first(2) with the intro played, and first(3) on the arcade screen after the weapon talk. A new
// leg put in among these would shift where they end.
constexpr Place<> kFirstTime[]{
    {"title", "LoginScene", [](Visitor&) {}},
    {"sign-up", "NickNameSettingScene", [](Visitor& visitor) { visitor.goAlongTo(SCENE_NICKNAME_SETTING); }},
    {"intro", "GameScene", [](Visitor& visitor) { walk(visitor, firstBattles().first(1)); }},
    {"equipment lesson", "EquipmentTutorial", [](Visitor& visitor) { walk(visitor, firstBattles().first(2)); }},
    {"stage lesson", "ChatDialog",
     [](Visitor& visitor) {
         walk(visitor, firstBattles().first(3));
         visitor.wait(3);
         visitor.press(kFight);
         // Talks occur outside battles too. Waiting for the battle first means that the dialog the
         // caller then looks for belongs to this stage.
         visitor.waitFor({.type = "GameScene"});
     }},
    {"chest lesson", "MainScene", [](Visitor& visitor) { signInAsNewcomer(visitor.game()); }},
    {"talk after the chest", "ChatDialog",
     [](Visitor& visitor) {
         signInAsNewcomer(visitor.game());
         // The free chest leg ends with the talk open, which is the screen this row names.
         walk(visitor, firstLobby().first(1));
     }},
    {"notices", "NoticePopup",
     [](Visitor& visitor) {
         // After a daily bonus, an offer would take their place.
         Attendance::setNextDueIn(kSecondsPerDay);
         signInAsNewcomer(visitor.game(), [](server::PlayerState& player) { player.boxTutorial = false; });
     }},
    {"payment", "Dialog",
     [](Visitor& visitor) {
         signIn(visitor.game());
         openTheGoldShop(visitor);
         visitor.press({.image = "guild_package_get"});
     }},
    {"wings", "LimitedSkinGetPopup",
     [](Visitor& visitor) {
         signIn(visitor.game(), [](server::PlayerState& player) { player.chargeTotal = 65; });
         openTheGoldShop(visitor);
         visitor.wait(3);
         visitor.press({.image = "common_ui_close"});
         // The wings come with the second reward. The first one opens a chest, which has to be
         // gone through before the second can be pressed.
         visitor.press({.image = "vip_reward_1.png"});
         visitor.goAlongUntil("the end of the chest", [&] { return !visitor.game().sees({.type = "RewardBox"}); });
         visitor.press({.image = "vip_reward_2.png"});
     }},
    {"skin", "LimitedSkinGetPopup",
     [](Visitor& visitor) {
         signIn(visitor.game());
         winASkin(visitor);
     }},
    {"limited packages", "LimitedCharacterPackagePopup",
     [](Visitor& visitor) {
         signIn(visitor.game());
         visitor.press({.image = "btn_event"});
     }},
    {"no hearts", "CustomPopup",
     [](Visitor& visitor) {
         // With no hearts the fight button brings a popup. startFight would not do here, since it
         // waits for a battle.
         signIn(visitor.game(), [](server::PlayerState& player) { player.heart = 0; });
         enter(visitor, "btn_vs");
         visitor.press(kFight);
     }},
};

// Rows name a function where its parameters fit and otherwise use a lambda. Such a lambda must
// capture nothing, or it would not convert to the plain function pointer in Place.
constexpr Place<> kEveryday[]{
    {"lobby", "MainScene", [](Visitor&) {}},
    {"daily bonus", "CheckAttendanceLayer", comeBackTomorrow},
    {"mail", "MailViewLayer", [](Visitor& visitor) { visitor.press({.image = "btn_mail"}); }},
    {"missions", "MissionViewLayer", [](Visitor& visitor) { visitor.press({.image = "btn_mission"}); }},
    {"settings", "SettingViewLayer", [](Visitor& visitor) { visitor.press({.image = "btn_option"}); }},
    {"friends", "FriendScene", [](Visitor& visitor) { visitor.press({.image = "btn_friends"}); }},
    {"profile", "PlayerProfilePopup", [](Visitor& visitor) { visitor.press({.image = "id_bg"}); }},
    {"shop", "ShopPopup", openTheGoldShop},
    {"character shop", "ShopScene", [](Visitor& visitor) { visitor.press({.image = "btn_shop"}); }},
    {"chest", "RewardBox", openChest},
    {"new part", "ItemGetPopup",
     [](Visitor& visitor) {
         openChest(visitor);
         // The chest has to be gone through before the part it held shows.
         goAlongTo(visitor, "ItemGetPopup");
     }},
    {"equipment", "ZombieSettingScene", [](Visitor& visitor) { enter(visitor, "btn_show_character"); }},
    {"arcade", "ArcadeModeScene", [](Visitor& visitor) { enter(visitor, "btn_single"); }},
    {"stage", "LoadingScreen", [](Visitor& visitor) { startFight(visitor, "btn_single"); }},
    {"finish", "FinishInputBoard", [](Visitor& visitor) { decideFight(visitor, "btn_vs", GameResult::Win); }},
    {"defeat", "LoseRecommendPopup", [](Visitor& visitor) { decideFight(visitor, "btn_single", GameResult::Lose); }},
    {"waiting room", "BattleWaitingRoomScene", [](Visitor& visitor) { enter(visitor, "btn_vs"); }},
    {"leagues", "LeagueListPopup",
     [](Visitor& visitor) {
         // Pressed by its position, so this lead depends on the layout of the waiting room.
         constexpr engine::Vec2 kBadge{360, 803};
         enter(visitor, "btn_vs");
         visitor.press(kBadge);
     }},
    {"ranking", "LeagueRankingPopup", openRanking},
    {"computer", "GameScene",
     [](Visitor& visitor) {
         startFight(visitor, "btn_vs");
         // The "stage" row stops at the loading screen. This one goes on until the fighters can
         // play, so the inputs land in the battle.
         waitForPlay(visitor.game());
     }},
    {"versus result", "GameResultScene", [](Visitor& visitor) { decideFight(visitor, "btn_vs", GameResult::Win); }},
};

constexpr Place<Rival> kShared[]{
    {"versus as master", "GameScene", [](Visitor&, Rival& rival) { rival.meetInVersus(false); }},
    {"versus as guest", "GameScene", [](Visitor&, Rival& rival) { rival.meetInVersus(true); }},
    {"challenged", "PushNotification", [](Visitor&, Rival& rival) { rival.challenge(); }},
    {"challenging", "FriendChallenge", [](Visitor&, Rival& rival) { rival.beChallenged(); }},
    {"friend battle", "GameScene", acceptChallenge},
    {"friend battle's result over the shop", "GameResultScene",
     [](Visitor& visitor, Rival& rival) {
         // The challenge is accepted from within the shop instead of the lobby, so that the result
         // comes up with the shop beneath it.
         visitor.press({.image = "btn_shop"});
         acceptChallenge(visitor, rival);
         goAlongTo(visitor, "GameResultScene");
     }},
};

}  // namespace

// The tables live as long as the program, so the spans handed out here and below stay valid.
std::span<const Place<>> firstTimePlaces() {
    return kFirstTime;
}

std::span<const Place<>> everydayPlaces() {
    return kEveryday;
}

std::span<const Place<Rival>> sharedPlaces() {
    return kShared;
}
