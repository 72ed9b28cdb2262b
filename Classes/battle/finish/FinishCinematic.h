#pragma once

#include <string>

#include "battle/finish/FinishScriptPlayer.h"

class GameScene;

struct FinishStartInfo {
    bool performerIsLocal = false;
    /// Of the script and of the animations.
    std::string name;
    /// The end of the boss stage, which has its own music and no banner.
    bool story = false;
};

/// A finish move from its banner to the verdict.
class FinishCinematic {
public:
    explicit FinishCinematic(GameScene& scene) : scene_(scene), player_(scene) {}

    /// Loads the script and starts in a moment. A battle has one finish: only the first call counts.
    void play(FinishStartInfo info);
    /// The computer's finish: that of its set if it wears one, else that of its weapon.
    void startAiFinish();
    bool hasBegun() const { return begun_; }
    /// To be called in every frame of the cinematic.
    void updateFinish();

private:
    void startFinish(const FinishStartInfo& info);
    void setStage(const FinishStartInfo& info);
    void playFinishAnimation(const FinishStartInfo& info);
    void showVerdict();

    GameScene& scene_;
    FinishScriptPlayer player_;
    bool begun_ = false;
};

inline constexpr std::string_view kFinishMusic = "sound/game/finish/game_finish_bgm.mp3";
