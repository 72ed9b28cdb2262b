#pragma once

#include <optional>
#include <string_view>

#include "battle/finish/FinishEffects.h"
#include "engine/scene/Node.h"

class GameScene;

/// Fires the cues of a finish script in step with an animation.
class FinishScriptPlayer {
public:
    /// What the cues act on. The script's win flag says which side performs.
    struct Cast {
        engine::Node& left;
        engine::Node& right;
        engine::Node& stage;
    };

    explicit FinishScriptPlayer(GameScene& scene) : scene_(scene) {}

    /// Replaces the script and stops the clock. A script that cannot be read is played as an empty one.
    void loadFinishXML(std::string_view name);
    void setIsWin(bool localPerforms) { script_.setIsWin(localPerforms); }
    /// To be called as the animation starts.
    void startClock();
    /// Fires the next cue if it is due: one a frame, in the script's order. True once the script is over.
    bool updateFinish(const Cast& cast);

private:
    void apply(const FinishEffect& effect, const Cast& cast);
    void setFinishEffectParticle(const FinishEffect& effect, engine::Node& target) const;
    void setFinishEffectSprite(const FinishEffect& effect, engine::Node& target) const;
    void setFinishBlackOut(float seconds);

    GameScene& scene_;
    FinishEffects script_;
    std::optional<float> startedAt_;
};
