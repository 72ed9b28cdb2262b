/*
 * Scripts a player's way through the game as short legs, each a function that works on a shared
 * Visitor. A leg finds its buttons by picture, text, tag or type, or presses a fixed point on the
 * screen. Legs pass nothing to each other directly: each takes up the game where the one before
 * left it, so the order in the tables is part of the script. The tables are handed out as spans,
 * and the two helpers at the end can also be used by themselves.
 */
#include "support/Tours.h"

#include "lobby/arcade/ArcadeModeScene.h"
#include "support/Visitor.h"

using engine::Vec2;

namespace {

const Find kClose{.image = "common_ui_close"};
const Find kYes{.text = "Yes"};
const Find kPay{.text = "Pay"};

void signUp(Visitor& visitor) {
    visitor.goAlongTo(SCENE_GAME);
}

void playTheIntro(Visitor& visitor) {
    visitor.goAlongTo(SCENE_ZOMBIE_SETTING);
}

void takeAWeapon(Visitor& visitor) {
    visitor.goAlongTo(SCENE_ARCADE_MODE);
    const Find talk{.image = "chat_dialog_btn_next"};
    // The talk has to be seen first, otherwise its absence before it opens would pass for its end.
    visitor.waitFor(talk);
    visitor.goAlongUntil("the end of the talk", [&] { return !visitor.game().sees(talk); });
}

// Starts and ends on the arcade screen, which is why the same leg can be run for several stages in
// a row.
void clearAStage(Visitor& visitor) {
    // The opponent's lock breaks first.
    visitor.wait(3);
    // Tag and type must both fit, so another kind of node with the same tag is not pressed.
    visitor.press({.tag = ArcadeModeScene::kStartTag, .type = "CustomMenuItem"});
    visitor.waitUntil("the battle", [&] { return visitor.game().scene() == SCENE_GAME; });
    visitor.goAlongTo(SCENE_GAME_RESULT);
    visitor.wait(3);
    visitor.goAlongTo(SCENE_ARCADE_MODE);
    visitor.wait(2);
}

void openTheFreeChest(Visitor& visitor) {
    visitor.goAlongUntil("the free chest", [&] { return visitor.game().sees({.type = "RewardBox"}); });
    // The leg ends with this talk still open; the next one goes on from there to the daily bonus.
    visitor.goAlongUntil("the talk after the chest", [&] { return visitor.game().sees({.type = "ChatDialog"}); });
}

void takeTheDailyBonus(Visitor& visitor) {
    visitor.goAlongUntil("the daily bonus", [&] { return visitor.game().sees({.type = "CheckAttendanceLayer"}); });
    visitor.returnToLobby();
}

// Expects the lobby to be clear, and closes its popup again so that the next leg can reach its own
// button.
void readTheMail(Visitor& visitor) {
    visitor.press({.image = "btn_mail"});
    visitor.press(localized("TEXT_MAIL_RECEIVE"));
    visitor.press(kClose);
}

void collectAMissionReward(Visitor& visitor) {
    visitor.press({.image = "btn_mission"});
    visitor.press(localized("TEXT_MISSION_RECEIVE"));
    visitor.press(kClose);
}

void upgradeTheWeapon(Visitor& visitor) {
    visitor.press({.image = "btn_show_character"});
    // The second visit brings an offer.
    visitor.declineOffers();
    visitor.press({.image = "tab_weapon_n"});
    visitor.press({.image = "parts_icon/character_weapon_magicbong"});
    visitor.press(localized("TEXT_ITEM_UPGRADE"));
    visitor.press(localized("TEXT_COMMON_YES"));
    visitor.wait(3);
    visitor.returnToLobby();
}

void buyTheStarterOffer(Visitor& visitor) {
    openTheGoldShop(visitor);
    visitor.press({.image = "guild_package_get"});
    visitor.press(kPay);
    visitor.returnToLobby();
}

void buyTheFirstCrosses(Visitor& visitor) {
    // The row is pressed by its place, not by picture or text, so a new shop layout needs a new
    // point here.
    constexpr Vec2 kDearestRow{544, 620};
    openTheGoldShop(visitor);
    visitor.wait(3);
    visitor.press(kClose);
    visitor.press(kDearestRow);
    visitor.press(kPay);
    visitor.returnToLobby();
}

void buyGoldAndHearts(Visitor& visitor) {
    constexpr Vec2 kFirstRow{555, 680};
    openTheGoldShop(visitor);
    // Both tabs have their first row at the same point. Each purchase is confirmed to the end
    // before the next tab is pressed.
    for (const char* tab : {"shop_tab_gold", "shop_tab_heart"}) {
        visitor.press({.image = tab});
        visitor.press(kFirstRow);
        visitor.press(kYes);
        // A mission that the purchase completes lays its toast, with a button of the same name, over the notice.
        visitor.press({.text = "Confirm", .beside = "Buy Success"});
    }
    visitor.returnToLobby();
}

void claimTheGifts(Visitor& visitor) {
    for (const char* gift : {"vip_reward_1.png", "vip_reward_2.png"}) {
        // Each round ends in the lobby, so the shop is opened afresh for the second gift.
        openTheGoldShop(visitor);
        visitor.press({.image = gift});
        visitor.wait(1);
        visitor.returnToLobby();
    }
}

void buyACharacterAndAChest(Visitor& visitor) {
    visitor.press({.image = "btn_shop"});
    // Two slots are bought by position, with a second's pause before each press. The wait for a
    // RewardBox afterwards shows that a chest really opened.
    for (const Vec2 slot : {Vec2{360, 830}, Vec2{155, 360}}) {
        visitor.wait(1);
        visitor.press(slot);
    }
    visitor.waitFor({.type = "RewardBox"});
    visitor.returnToLobby();
}

void buyAndWearASkin(Visitor& visitor) {
    winASkin(visitor);
    // Relies on winASkin to stop with the won skin still on display.
    visitor.press({.text = "Equip"});
    visitor.returnToLobby();
}

void lookAtTheRanking(Visitor& visitor) {
    constexpr Vec2 kARow{360, 700};
    visitor.press({.image = "btn_vs"});
    visitor.press({.image = "league_point_icon"});
    // A press on a bare point cannot tell what lies under it, so the popup is waited for before
    // the row is touched.
    visitor.waitFor({.type = "LeagueRankingPopup"});
    visitor.press(kARow);
    visitor.waitFor({.type = "PlayerProfilePopup"});
    visitor.returnToLobby();
}

void fightTheComputer(Visitor& visitor) {
    visitor.press({.image = "btn_vs"});
    visitor.press({.image = "arcade_game_start_n"});
    // An opponent has to be found before the battle scene opens, so this wait is given a limit of
    // its own, 30.
    visitor.waitUntil(
        "the computer", [&] { return visitor.game().scene() == SCENE_GAME; }, 30);
    visitor.goAlongTo(SCENE_GAME_RESULT);
    visitor.wait(3);
    visitor.goAlongTo(SCENE_BATTLE_WAITING_ROOM);
    visitor.returnToLobby();
}

// Goes from the lobby to the arcade screen, where clearAStage expects to start, and back to the
// lobby at the end.
void clearTheNextStage(Visitor& visitor) {
    visitor.press({.image = "btn_single"});
    // An offer follows the breaking of the opponent's lock.
    visitor.wait(3);
    visitor.declineOffers();
    clearAStage(visitor);
    visitor.returnToLobby();
}

// Begins with a new player at sign-up and ends on the arcade screen after three stages.
constexpr Leg kFirstBattles[]{
    {"sign-up", signUp},      {"intro", playTheIntro},  {"equipment", takeAWeapon},
    {"stage 1", clearAStage}, {"stage 2", clearAStage}, {"stage 3", clearAStage},
};
// The chest and the daily bonus come first because the bonus leg is the one that returns to the
// lobby, where the other three begin.
constexpr Leg kFirstLobby[]{
    {"free chest", openTheFreeChest},   {"daily bonus", takeTheDailyBonus}, {"mail", readTheMail},
    {"mission", collectAMissionReward}, {"upgrade", upgradeTheWeapon},
};
constexpr Leg kPurchases[]{
    {"starter offer", buyTheStarterOffer},           {"first crosses", buyTheFirstCrosses},
    {"gold and hearts", buyGoldAndHearts},           {"gifts", claimTheGifts},
    {"character and chest", buyACharacterAndAChest}, {"skin", buyAndWearASkin},
};
constexpr Leg kComputerFights[]{
    {"ranking", lookAtTheRanking}, {"versus", fightTheComputer}, {"stage 4", clearTheNextStage}};

}  // namespace

// The spans point into constant arrays that live as long as the program, so callers may keep them.
std::span<const Leg> firstBattles() {
    return kFirstBattles;
}

std::span<const Leg> firstLobby() {
    return kFirstLobby;
}

std::span<const Leg> purchases() {
    return kPurchases;
}

std::span<const Leg> computerFights() {
    return kComputerFights;
}

// Works from the lobby, where the gold panel is at this point.
void openTheGoldShop(Visitor& visitor) {
    constexpr Vec2 kGoldPanel{120, 1232};
    visitor.press(kGoldPanel);
}

void winASkin(Visitor& visitor) {
    const auto sees = [&](const char* type) { return visitor.game().sees({.type = type}); };
    visitor.press({.image = "btn_event"});
    visitor.press(localized("TEXT_LIMIT_SKIN_GO"));
    // Each chest holds a part that the set still lacks.
    for (int chests = 0; chests < 4 && !sees("LimitedSkinGetPopup"); ++chests) {
        visitor.press({.text = "12 ¥"});
        visitor.press(localized("TEXT_DESKTOP_PAY"));
        visitor.waitFor({.type = "RewardBox"});
        // waitFor has already seen the box, so its absence now means that it has closed. The
        // second that follows gives the popup time to appear before the loop looks for it.
        visitor.goAlongUntil("the end of the chest", [&] { return !sees("RewardBox"); });
        visitor.wait(1);
    }
}
