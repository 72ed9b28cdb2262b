#pragma once

#include <string>

#include "engine/base/Geometry.h"

/// The times of a finish script count frames of this rate.
inline constexpr int kFinishFramesPerSecond = 30;

/// One cue of a finish script. Each kind uses only some of the fields.
struct FinishEffect {
    enum class Flag {
        VictimParticles = 1,
        PerformerParticles = 2,
        StageParticles = 3,
        VictimStrip = 4,
        PerformerStrip = 5,
        StageStrip = 6,
        Shake = 7,
        Sound = 8,
        // The first two also lift both fighters above the stage's strips.
        RaisePerformerInFront = 9,
        RaiseVictimInFront = 10,
        PerformerInFront = 11,
        VictimInFront = 12,
        BlackOut = 13,
    };

    Flag flag = Flag::Sound;
    /// A particle file's stem, a strip's path, or a path below "sound/".
    std::string name;
    /// From the target; for a shake, its amplitude.
    engine::Vec2 position;
    /// In frames from the start of the animation.
    float time = 0;
    /// For a shake, the seconds of one step.
    float scale = 0;
    int zOrder = 0;
    /// The frames of a strip, and the size of each.
    int count = 0;
    int width = 0;
    int height = 0;
    /// Seconds a frame; for a black-out, its length.
    float speed = 0;

    /// In seconds.
    float getTime() const { return time / kFinishFramesPerSecond; }
};
