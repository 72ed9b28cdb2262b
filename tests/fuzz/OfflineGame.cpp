/*
 * Prepares a game whose tables and player come from a scripted server's replies, so that fuzz
 * targets can feed outside data straight to the readers. The constructor fetches both replies
 * once; loadTables applies the tables and then the player, and resetPlayer can be repeated. After
 * an input, clearStage empties the scene and checks that no request went out.
 */
#include "fuzz/OfflineGame.h"

#include "account/login/StartupReplies.h"
#include "battle/fighter/FighterStats.h"
#include "core/database/DatabaseManager.h"
#include "core/player/UserInfo.h"
#include "engine/base/Clock.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ScriptedServer.h"

OfflineGame::OfflineGame() {
    const auto login = ScriptedServer().play("/user/selectSystem?item_v=0&league_v=0&ai_v=0\n/user/selectUser");
    system_ = Json::parse(login.at(0).reply).value();
    user_ = Json::parse(login.at(1).reply).value();
    UserInfo::getInstance().getUserIDInfo().version = "1.0.0";
    DatabaseManager::getInstance().createDatabase();
}

void OfflineGame::loadTables() {
    StartupReplies::applySystemData(system_);
    resetPlayer();
}

void OfflineGame::resetPlayer() const {
    UserInfo& player = UserInfo::getInstance();
    // Without this, every reset would add another copy of all items.
    player.clearInven();
    for (const auto& part : DatabaseManager::getInstance().getAllItems()) {
        player.addInvenItem(engine::makeRef<AvatarParts>(part->values()));
    }
    check(StartupReplies::applyUser(user_), "the real player can be read");
}

void OfflineGame::step(double seconds) {
    engine::Clock::get().advance(seconds);
    driver_.session().step();
}

void OfflineGame::clearStage() {
    stage().removeAllChildren();
    // Removed nodes live until the end of a frame, so one of zero length releases them without
    // moving any timer on.
    step(0);
    check(driver_.takeLog().http.empty(), "fuzzing sends no request");
}

void OfflineGame::examine(const Avatar* avatar) {
    if (avatar == nullptr) return;
    // The results are dropped: working them out without a failure is the whole test.
    FighterStats::of(*avatar, 0);
    avatar->getPrintPower();
    avatar->getPrintHealth();
    avatar->getFinishCommandList();
    avatar->getFinishAnimationList();
}
