/*
 * Brings a game from nothing to a logged-in player, and compares what the game believes about that
 * player with what the server holds. The sign-in variants differ in what they arrange beforehand,
 * then share one path: create the player, edit it on the server, wait for the lobby scene. Changes
 * to the scene factories have to be in place before that wait, because the login builds the lobby
 * through them.
 */
#include "support/SignedIn.h"

#include <fmt/format.h>

#include "GameServer.h"
#include "core/app/AppManager.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/tables/SystemData.h"
#include "lobby/attendance/Attendance.h"
#include "lobby/notice/Notice.h"

namespace {

constexpr int kSecondsPerYear = 365 * 24 * 3600;
constexpr int kFramesForEntryReplies = 2;

std::string describe(const server::OwnedPart* part) {
    if (part == nullptr) return "not owned";
    return fmt::format("{} copies, level {}{}", part->copies, part->level, part->worn ? ", worn" : "");
}

// Turns the game's part into the server's form, so both sides are worded by the same function and
// equal parts give equal text. A part that is listed but not gained counts as not owned.
std::string describe(const AvatarParts* part) {
    if (part == nullptr || !part->getIsGet()) return "not owned";
    const server::OwnedPart held{.copies = part->getCount(), .level = part->getUpgrade(), .worn = part->getIsWear()};
    return describe(&held);
}

}  // namespace

void signInAsNewcomer(GameDriver& game, const PlayerEdit& edit, const std::string& name) {
    game.createPlayer(name);
    // The edit comes after the player exists and before the wait for the lobby, so the login
    // already finds the changed data.
    if (edit) game.server().editPlayer(name, edit);
    game.waitForScene(SCENE_MAIN);
}

void signIn(GameDriver& game, const PlayerEdit& edit, const std::string& name) {
    Attendance::setNextDueIn(kSecondsPerYear);
    auto& lobby = SceneManager::getInstance().factories().screens[SCENE_MAIN];
    // The capture copies the factory that was there before, so the new one can call it without
    // calling itself. The settings are applied each time the lobby is built, just before it is.
    lobby = [build = lobby] {
        AppManager::getInstance().setAppLaunch(false);
        // This also keeps them away after a restart.
        for (const auto& notice : SystemData::getInstance().getNotices()) notice->doNotShow();
        return build();
    };
    const auto skipTutorial = [&edit](server::PlayerState& player) {
        // Set before the caller's edit, which can therefore turn the tutorial on again.
        player.boxTutorial = false;
        if (edit) edit(player);
    };
    signInAsNewcomer(game, skipTutorial, name);
    game.step(kFramesForEntryReplies);
}

void signInToEmptyStage(GameDriver& game, const PlayerEdit& edit, const std::string& name) {
    SceneManager::getInstance().factories().screens[SCENE_MAIN] = engine::Scene::create;
    signInAsNewcomer(game, edit, name);
}

server::PlayerState serverPlayer(GameDriver& game) {
    return game.server().findPlayer(UserInfo::getInstance().getUserIDInfo().nick_name).value();
}

testing::AssertionResult agreesWithServer(GameDriver& game) {
    return agreesWith(serverPlayer(game));
}

testing::AssertionResult agreesWith(const server::PlayerState& held) {
    const UserInfo& player = UserInfo::getInstance();
    std::string differences;
    const auto compare = [&](std::string_view what, const auto& inGame, const auto& onServer) {
        // Differences are collected instead of stopping at the first, so one failure shows them
        // all.
        if (inGame != onServer) differences += fmt::format("\n  {}: game {}; server {}", what, inGame, onServer);
    };

    compare("gold", player.getUserGameInfo().gold, held.gold);
    compare("crosses", player.getUserGameInfo().cash, held.cash);
    compare("hearts", player.getUserGameInfo().heart, held.heart);
    for (const auto& [itemSeq, part] : held.parts) {
        compare(fmt::format("part {}", itemSeq), describe(player.findPart(itemSeq)), describe(&part));
    }
    // The loop above covers what the server knows; this one catches parts that only the game
    // believes it owns.
    for (const auto& part : player.getInven()) {
        if (held.parts.contains(part->getItemSeq())) continue;
        compare(fmt::format("part {}", part->getItemSeq()), describe(part.get()), "not owned");
    }
    return differences.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << differences;
}
