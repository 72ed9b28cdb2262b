#pragma once

#include "battle/finish/FinishAttempt.h"
#include "engine/actions/Action.h"
#include "engine/base/Weak.h"

class FinishInputBoard;
class GameScene;

/// The winner's five seconds in which to enter a finish command, with as many tries as fit into them.
class FinishInput {
public:
    explicit FinishInput(GameScene& scene) : scene_(scene) {}

    /// Opens the board and starts the time. `move` lowers the background layer.
    void createFinishInPutUI(engine::Action move);
    /// To be called in every frame of the input.
    void updateFinishInput();
    /// Enters a command of four buttons without a finger, to show how it is done.
    void demonstrate(const FinishCommand& command);
    void removeBoard();

    void createFinishSkipButton();
    /// What that button does, and the one of the intro's cinematics.
    void skip();

private:
    void startAttempt();
    void menuCallbackFinish(FinishButton button);
    void inputFinishCommand(FinishButton button);
    void performFinish(const std::string& name);
    void retryInputfinish();
    void inputFailfinish();
    /// An empty name reports a failure.
    void tellOpponent(std::string_view name) const;
    engine::Action getFinishInputButtonAction(FinishButton button, bool selected);

    GameScene& scene_;
    engine::Weak<FinishInputBoard> board_;
    FinishAttempt attempt_;
    float startTime_ = 0;
};
