/*
 * Walks a new player from sign-up to the first weapon upgrade as two tables of legs, each a
 * function that drives the same Visitor. No leg sets up its own starting point, so the order of
 * the rows matters: each relies on the screen that the row before it left. A caller may stop after
 * any row, as the places of the monkey do, but should not skip one.
 */
#include "FirstRun.h"

#include "lobby/arcade/ArcadeModeScene.h"
#include "support/Visitor.h"

namespace {

const Find kClose{.image = "common_ui_close"};

void signUp(Visitor& visitor) {
    // Ends as soon as the battle scene is up, so the intro itself is still to be played by the
    // next leg.
    visitor.goAlongTo(SCENE_GAME);
}

void playTheIntro(Visitor& visitor) {
    visitor.goAlongTo(SCENE_ZOMBIE_SETTING);
}

void takeAWeapon(Visitor& visitor) {
    visitor.goAlongTo(SCENE_ARCADE_MODE);
    const Find talk{.image = "chat_dialog_btn_next"};
    // The talk has to show first. The end is told by the button being gone, which would also hold
    // before the talk had begun.
    visitor.waitFor(talk);
    visitor.goAlongUntil("the end of the talk", [&] { return !visitor.game().sees(talk); });
}

void clearAStage(Visitor& visitor) {
    // The opponent's lock breaks first.
    visitor.wait(3);
    visitor.press({.tag = ArcadeModeScene::kStartTag, .type = "CustomMenuItem"});
    visitor.waitUntil("the battle", [&] { return visitor.game().scene() == SCENE_GAME; });
    visitor.goAlongTo(SCENE_GAME_RESULT);
    visitor.wait(3);
    visitor.goAlongTo(SCENE_ARCADE_MODE);
    visitor.wait(2);
}

void openTheFreeChest(Visitor& visitor) {
    visitor.goAlongUntil("the free chest", [&] { return visitor.game().sees({.type = "RewardBox"}); });
    // The leg stops with this talk still open, and the next one goes along from there.
    visitor.goAlongUntil("the talk after the chest", [&] { return visitor.game().sees({.type = "ChatDialog"}); });
}

void takeTheDailyBonus(Visitor& visitor) {
    visitor.goAlongUntil("the daily bonus", [&] { return visitor.game().sees({.type = "CheckAttendanceLayer"}); });
    visitor.returnToLobby();
}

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
    visitor.wait(2);
    // This holds at once when no offer shows, so without the wait before it an offer could still
    // come up over the tab pressed next.
    visitor.goAlongUntil("the end of the offer", [&] { return !visitor.game().sees({.type = "ShopPopup"}); });
    visitor.press({.image = "tab_weapon_n"});
    visitor.press({.image = "parts_icon/character_weapon_magicbong"});
    visitor.press(localized("TEXT_ITEM_UPGRADE"));
    visitor.press(localized("TEXT_COMMON_YES"));
    visitor.wait(3);
    visitor.returnToLobby();
}

// One function serves all three stages because it ends on the arcade screen where it began. The
// names differ so that a trace, or a tally kept by name, can tell the stages apart.
constexpr Leg kFirstBattles[]{
    {"sign-up", signUp},      {"intro", playTheIntro},  {"equipment", takeAWeapon},
    {"stage 1", clearAStage}, {"stage 2", clearAStage}, {"stage 3", clearAStage},
};
constexpr Leg kFirstLobby[]{
    {"free chest", openTheFreeChest},   {"daily bonus", takeTheDailyBonus}, {"mail", readTheMail},
    {"mission", collectAMissionReward}, {"upgrade", upgradeTheWeapon},
};

}  // namespace

std::span<const Leg> firstBattles() {
    return kFirstBattles;
}

std::span<const Leg> firstLobby() {
    return kFirstLobby;
}
