#pragma once

#include <optional>

#include "engine/base/Geometry.h"

/// What a layered health bar shows for a health, and how its trail follows.
class LifeGauge {
public:
    static constexpr int kHealthPerLayer = 3000;

    struct Reading {
        /// Counting the one that is being worn down.
        int layers;
        /// These two are fractions of the bar.
        float fill;
        float trail;
        engine::Color front;
        /// Of the layer beneath, when there is one.
        engine::Color back;
    };

    explicit LifeGauge(bool isLeft) : isLeft_(isLeft) {}

    /// One frame.
    Reading advance(int health);

private:
    float nextTrail(float fill, int wholeLayers) const;

    bool isLeft_;
    std::optional<float> trail_;
    int previousWholeLayers_ = 0;
};

/// Of the blood over the board, when the player has this share of full health.
int bloodOpacity(float healthRatio);
