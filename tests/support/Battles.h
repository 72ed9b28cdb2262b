#pragma once

#include "battle/scene/GameScene.h"
#include "core/tables/TableRecords.h"
#include "support/GameDriver.h"

/// An opponent who never lifts a finger.
inline constexpr AiLevel kIdleOpponent{.special = 1, .attack = 1000, .item = 1000};
/// The first stage that has no tutorial.
inline constexpr int kFirstPlainStage = 4;

/// The battle on the screen, or null.
GameScene* runningBattle();

/// Opens a battle against a gang zombie over whatever is showing, and returns at its loading screen. A player must be
/// signed in.
///
///     signInToEmptyStage(game);
///     openBattle(game);
///     waitForPlay(game);
///     playUntilDecided(game);
///     game.waitForScene(SCENE_GAME_RESULT);
GameScene& openBattle(GameDriver& game, const BattleSetup& setup = {.stage = kFirstPlainStage},
                      const AiLevel& opponent = kIdleOpponent);
/// Steps until a battle, however it was opened, has counted down.
GameScene& waitForPlay(GameDriver& game);
/// Plays the board by real drags and taps until the battle is won, lost or drawn.
GameResult playUntilDecided(GameDriver& game);
/// Decides the running battle at once by a knock-out, for a test that is about what comes after.
void knockOut(GameDriver& game, GameResult result);
