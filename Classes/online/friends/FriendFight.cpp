/*
 * Holds the two outcomes of a friend challenge: a cancellation notice, or the change to the
 * network game scene with the fight number as text.
 */
#include "online/friends/FriendFight.h"

#include "core/scene/SceneManager.h"
#include "core/text/LocalizedString.h"
#include "widgets/popup/CustomPopup.h"

void FriendFight::showCancelled() {
    CustomPopup::showNotice(LocalizedString("TEXT_FRIEND_FIGHT_CANCEL", "Your friend cancelled the match request"));
}

void FriendFight::openBattle(int fightSeq) {
    constexpr int kAgainstPlayer = 1;
    SceneManager::getInstance().changeGameScene(GameMode::Network, kAgainstPlayer, std::to_string(fightSeq));
}
