/*
 * Brings a battle onto the screen and drives it to its end by stepping the game until the wanted
 * state shows. A state that does not come in time throws std::runtime_error, so a caller never
 * receives a null battle. Both playUntilDecided() and knockOut() wait for play to begin by
 * themselves.
 */
#include "support/Battles.h"

#include <stdexcept>

#include "battle/fighter/Character.h"
#include "battle/scene/BattleEnding.h"
#include "core/player/ComputerOpponent.h"
#include "core/scene/SceneManager.h"
#include "engine/scene/Director.h"
#include "support/BoardBot.h"

using namespace engine;

namespace {

constexpr int kFramesPerMove = 20;
constexpr double kLongestBattleSeconds = 110;

}  // namespace

GameScene* runningBattle() {
    const Scene* scene = Director::get().runningScene();
    if (scene == nullptr) return nullptr;
    // Only direct children of the running scene are looked at, not deeper nodes.
    for (const Ref<Node>& child : scene->children()) {
        if (auto* battle = dynamic_cast<GameScene*>(child.get())) return battle;
    }
    return nullptr;
}

GameScene& openBattle(GameDriver& game, const BattleSetup& setup, const AiLevel& opponent) {
    prepareComputerOpponent(Avatar::create("gang", "gang", "gang", "club"), opponent);
    // A battle takes the place of the screen that opens it.
    Director::get().pushScene(Scene::create());
    game.step();
    SceneManager& scenes = SceneManager::getInstance();
    if (setup.mode == GameMode::Single) {
        scenes.changeGameScene(&game.stage(), SCENE_ARCADE_MODE, setup.mode, setup.number, setup.stage, setup.tutorial);
    } else {
        scenes.changeGameScene(SCENE_BATTLE_WAITING_ROOM_FROM, setup.mode, setup.number, setup.fightText);
    }
    if (!game.stepUntil([] { return runningBattle() != nullptr; })) throw std::runtime_error("no battle opened");
    return *runningBattle();
}

GameScene& waitForPlay(GameDriver& game) {
    // Looks the battle up afresh at each poll, since it may not be on the screen yet.
    const auto isPlaying = [] {
        return runningBattle() != nullptr && runningBattle()->getState() == GameState::Playing;
    };
    if (!game.stepUntil(isPlaying)) throw std::runtime_error("no battle began");
    return *runningBattle();
}

GameResult playUntilDecided(GameDriver& game) {
    const GameScene& battle = waitForPlay(game);
    // The bot refers to this battle's board, so it must not be used once the scene is gone.
    const BoardBot bot(battle.board());
    int frame = 0;
    const auto playOn = [&] {
        // Asked before the move, so that no finger touches the board after the decision. Otherwise
        // the bot plays on polls 20, 40, 60 and so on.
        if (battle.ending().hasEnded()) return true;
        if (++frame % kFramesPerMove == 0) bot.play();
        return false;
    };
    if (!game.stepUntil(playOn, kLongestBattleSeconds)) throw std::runtime_error("the battle was never decided");
    return battle.ending().result();
}

void knockOut(GameDriver& game, GameResult result) {
    // Lose empties the health of fighter(true), any other result that of fighter(false). The step
    // then gives the battle a frame to act on it.
    waitForPlay(game).fighter(result == GameResult::Lose).setHealthPoint(0);
    game.step();
}
