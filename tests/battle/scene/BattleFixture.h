/*
 * Gives battle tests a signed-in player and short ways to start and inspect a battle. The result
 * scene's factory is replaced, so a battle that ends leaves its outcome in a list and an empty
 * node on screen.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/board/Board.h"
#include "battle/fighter/Character.h"
#include "battle/scene/BattleEnding.h"
#include "core/scene/SceneManager.h"
#include "support/Battles.h"
#include "support/BoardBot.h"
#include "support/SignedIn.h"

/// A signed-in player, with a result screen that only records what it is given.
class BattleFixture : public testing::Test {
protected:
    BattleFixture() {
        // Clearing the stage just before kFirstPlainStage makes that one the next to play.
        signInToEmptyStage(game, [](server::PlayerState& player) { player.clearStage = kFirstPlainStage - 1; });
        SceneManager::getInstance().factories().result = [this](const BattleOutcome& handedOver) {
            outcomes.push_back(handedOver);
            return engine::Node::create();
        };
    }
    void TearDown() override { EXPECT_THAT(game.log().missing, testing::IsEmpty()); }

    void play(GameMode mode, const AiLevel& opponent = kIdleOpponent) {
        openBattle(game, {.mode = mode, .stage = mode == GameMode::Single ? kFirstPlainStage : 0}, opponent);
        waitForPlay(game);
    }

    // Dereferences the running battle, so call it only while there is one; after the result scene
    // opens there may be none.
    static GameScene& battle() { return *runningBattle(); }
    static int health(bool isLocal) { return battle().fighter(isLocal).getHealthPoint(); }
    bool shows(const std::string& image) const { return game.sees({.image = image}); }

    // Joins the clock's number nodes in tree order; without a clock on screen the result is empty.
    std::string clock() const {
        std::string digits;
        for (const ScreenNode& node : game.tree()) {
            if (node.image.ends_with("gametime_number.png")) digits += node.text;
        }
        return digits;
    }

    // Declared before the driver and so destroyed after it: the result factory writes here for as
    // long as the game exists.
    std::vector<BattleOutcome> outcomes;
    GameDriver game;
};
