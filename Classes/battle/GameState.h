#pragma once

/// Where a battle stands.
enum class GameState {
    Countdown = 0,
    Playing = 1,
    /// The winner enters a finish move.
    FinishInput = 3,
    FinishCinematic = 4,
    Ended = 5,
    /// A tutorial's or a boss's cinematic.
    Cinematic = 7,
    /// The board and the health bars work, the clock does not.
    Tutorial = 8,
    TutorialEnd = 9,
    Loading = 10,
};

/// Whether touches, attacks and items count.
constexpr bool isInPlay(GameState state) {
    return state == GameState::Playing || state == GameState::Tutorial;
}
