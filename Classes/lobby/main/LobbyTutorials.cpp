/*
 * Runs the lobby's lessons as a small sequence of guides and chats. The chest lesson guides first
 * and talks once the chest has been opened; the shop and league lessons talk first and then guide
 * to their button. Controls are off during a chat and come back when its last line is done, or,
 * for the chest, after the gift has landed. The chat and the guide are held weakly, since the
 * lobby's node tree owns them.
 */
#include "lobby/main/LobbyTutorials.h"

#include <utility>

#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "engine/io/KeyValueStore.h"
#include "lobby/MainScene.h"
#include "lobby/main/FreeChestButton.h"

using namespace engine;

namespace {

constexpr std::string_view kChestScript = "script_tutorial_freebox_1";
constexpr std::string_view kShopScript = "script_tutorial_shop_1";
constexpr std::string_view kLeagueScript = "script_tutorial_league_open_1";

constexpr std::string_view kShopTutorialDone = "is_complete_shop_t";
constexpr int kStagesForShop = 1;
constexpr int kStagesForLeague = 3;

constexpr int kGuideZ = 150;
constexpr int kChatZ = 200;
/// Long enough for the legendary chest to land.
constexpr float kChestLandingSeconds = 1.2F;

}  // namespace

bool LobbyTutorials::startIfDue() {
    const UserGameInfo& player = UserInfo::getInstance().getUserGameInfo();
    KeyValueStore& store = KeyValueStore::get();

    // At most one lesson starts per call, and the order decides which. A player with three cleared
    // stages also meets the shop's condition, so the league waits until the shop lesson is marked
    // as done.
    if (player.box_tutorial_yn) {
        guideTo(LobbyButton::FreeChest, {428, 1188, 276, 120}, {566, 1128});
    } else if (player.cleararcadestage >= kStagesForShop && !store.getBool(kShopTutorialDone, true)) {
        startChat(kShopScript);
    } else if (player.cleararcadestage >= kStagesForLeague && !store.getBool(storeKey::kLeagueOpenTutorialDone, true)) {
        // Stored before the chat begins, so a lesson that is broken off is not offered again.
        store.setBool(storeKey::kLeagueOpenTutorialDone, true);
        startChat(kLeagueScript);
    } else {
        return false;
    }
    return true;
}

void LobbyTutorials::buttonPressed(LobbyButton button) {
    if (button == guidedButton_) removeGuide();
}

void LobbyTutorials::chestOpened() {
    // Reads and clears the flag in one step, so that opening later chests does not bring the chat
    // back.
    if (std::exchange(UserInfo::getInstance().getUserGameInfo().box_tutorial_yn, false)) startChat(kChestScript);
}

void LobbyTutorials::startChat(std::string_view scriptName) {
    if (chat_) chat_->removeFromParent();
    lobby_.setControlsEnabled(false);
    chat_ = lobby_.addChild(makeRef<ChatDialog>(scriptName, this), kChatZ);
}

void LobbyTutorials::OnChatEvent(const std::string& scriptName, int /*lineIndex*/, bool isLast) {
    if (!isLast) return;
    chat_->endScript();
    chat_->removeFromParent();

    if (scriptName == kChestScript) {
        lobby_.menu().freeChest().grantSpecialChest();
        // The controls stay off for these 1.2 seconds, which covers the 0.6 seconds the chest's
        // icon takes to drop.
        lobby_.scheduleOnce("tutorialEnd", kChestLandingSeconds, [this] { tutorialEnd(); });
        return;
    }
    lobby_.setControlsEnabled(true);
    if (scriptName == kShopScript) {
        guideTo(LobbyButton::Shop, {582, 1044, 138, 125}, {655, 980});
    } else {
        guideTo(LobbyButton::Versus, {240, 360, 250, 320}, {365, 175});
    }
}

void LobbyTutorials::tutorialEnd() {
    // The entry checks run while the controls are still off; switching them on comes last.
    lobby_.runEntryChecks();
    lobby_.setControlsEnabled(true);
}

void LobbyTutorials::guideTo(LobbyButton button, Rect hole, Vec2 point) {
    // Only one guide is remembered, so an earlier one has to go before its reference is
    // overwritten.
    removeGuide();
    guidedButton_ = button;
    guide_ = &ChatDialog::setTouchGuide(hole, lobby_, {}, false, kGuideZ, true);
    ChatDialog::createTouchGuidePoint(*guide_, point);
}

void LobbyTutorials::removeGuide() {
    if (guide_) guide_->removeFromParent();
}
