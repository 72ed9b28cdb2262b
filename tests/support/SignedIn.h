#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayerState.h"
#include "support/GameDriver.h"

using PlayerEdit = std::function<void(server::PlayerState&)>;

/// Signs a player up on the embedded server, lets `edit` arrange what the player has, and runs the real login until
/// the lobby is showing. The lobby is quiet: no tutorial, attendance or notice stands between a finger and its buttons.
/// Call it before the driver's first step.
///
///     GameDriver game;
///     signIn(game, [](server::PlayerState& player) { player.gold = 50'000; });
///     ...
///     EXPECT_TRUE(agreesWithServer(game));
void signIn(GameDriver& game, const PlayerEdit& edit = {}, const std::string& name = "Tester");
/// The same, but the lobby does all that it does on a first visit.
void signInAsNewcomer(GameDriver& game, const PlayerEdit& edit = {}, const std::string& name = "Tester");
/// The same, but an empty scene stands where the lobby would, for a test that opens its own screen or popup.
void signInToEmptyStage(GameDriver& game, const PlayerEdit& edit = {}, const std::string& name = "Tester");

/// What the server holds of the player who is logged in.
server::PlayerState serverPlayer(GameDriver& game);
/// Whether the game and the server agree on gold, crosses, hearts, and each part's copies, level and being worn.
testing::AssertionResult agreesWithServer(GameDriver& game);
/// The same, against what a server outside the driver holds.
testing::AssertionResult agreesWith(const server::PlayerState& held);
