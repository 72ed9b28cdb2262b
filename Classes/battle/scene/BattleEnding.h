#pragma once

#include <string>

#include "core/scene/BattleRecords.h"
#include "core/scene/SceneId.h"
#include "engine/actions/Action.h"

class GameScene;

/// A battle from the moment that it is decided until the next screen.
class BattleEnding {
public:
    explicit BattleEnding(GameScene& scene) : scene_(scene) {}

    /// Decides the battle. Only the first call counts.
    void gameEnd(GameResult result, bool timeOver);
    /// The same after a knock-out, with the loser's bar emptied.
    void knockOut(GameResult result);
    bool hasEnded() const { return ended_; }
    GameResult result() const { return result_; }
    bool isTimeOver() const { return timeOver_; }
    bool isFinishSuccess() const { return finishSuccess_; }
    void setFinishSuccess(bool success) { finishSuccess_ = success; }

    /// The end without a finish move: a last blow, the verdict, the result screen. Only the first call counts.
    void startNomalGameResult(GameResult result);

    // The ways out. Once one is taken, the others do nothing.
    void goToResultPage();
    void goToBackPage();
    void goToScene(SceneId target);
    /// A panel whose close button leaves for `target`.
    void openResultDialog(SceneId target);

private:
    void gameEndEvent();
    void poseFighters();
    void playTimeOver();
    void playStoryFinish();
    void openFinishPhase();
    /// `move` lowers the background layer.
    void beginFinish(engine::Action move);
    void playDeadAnimation(bool isLocal);
    /// Shows the verdict, and then the result screen.
    void announceAfter(float seconds, GameResult result);
    /// False when the battle has been left already.
    bool leave();
    BattleOutcome outcome() const;

    GameScene& scene_;
    GameResult result_ = GameResult::Lose;
    float battleTime_ = 0;
    bool ended_ = false;
    bool timeOver_ = false;
    bool finishSuccess_ = false;
    bool resultShown_ = false;
    bool left_ = false;
};
