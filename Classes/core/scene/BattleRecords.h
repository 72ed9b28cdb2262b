#pragma once

#include <string>

enum class GameMode {
    /// A stage against the computer.
    Single = 0,
    /// Against a player, through the referee.
    Network = 1,
    /// Versus, against the computer opponent that replaces a missing player.
    VersusComputer = 2,
};

enum class GameResult { Lose = 0, Win = 1, Draw = 2 };

/// What a battle is built from.
struct BattleSetup {
    GameMode mode = GameMode::Single;
    /// In versus, the kind of opponent: 1 a player, 2 the computer.
    int number = 0;
    /// Stage battles: the arcade stage, or -1 for the intro tutorial. 0 in versus.
    int stage = 0;
    /// Stage battles: the battle tutorial, 1 to 3, or 0.
    int tutorial = 0;
    /// Versus and friend battles: the server's fight number.
    std::string fightText;
};

/// What the result screen is built from.
struct BattleOutcome {
    GameResult result = GameResult::Lose;
    GameMode mode = GameMode::Single;
    float battleTime = 0;
    int maxCombo = 0;
    bool finishSuccess = false;
    int itemsUsed = 0;
    /// Stage battles only.
    int stageNumber = 0;
    // Versus only.
    std::string fightText;
    int winnerSeq = 0;
    int loserSeq = 0;
};
