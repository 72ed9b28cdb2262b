#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

/// A particle file: an XML property list of one dictionary, with the keys named below. A missing number is 0.
struct Emitter {
    /// Each particle draws its own value, evenly within the variance on either side.
    struct Varied {
        float value = 0;
        float variance = 0;
    };

    /// Null, and logged, when the file or its picture is missing or malformed.
    static std::shared_ptr<const Emitter> load(std::string_view path);

    std::string path;
    /// textureFileName: beside the file, or else from the assets' root.
    Ref<Texture> texture;
    /// Additive when blendFuncDestination is 1.
    Blend blend = Blend::Normal;
    /// maxParticles
    std::size_t capacity = 0;
    /// emissionRate, a second; without it, maxParticles / particleLifespan.
    float rate = 0;
    /// duration; negative is for ever.
    float duration = 0;
    /// gravityx, gravityy
    Vec2 gravity;
    /// sourcePositionVariancex, sourcePositionVariancey
    Vec2 spread;
    /// particleLifespan, angle (degrees, anticlockwise from the right), speed; each also with "Variance" appended.
    Varied life, angle, speed;
    /// radialAcceleration, radialAccelVariance, tangentialAcceleration, tangentialAccelVariance
    Varied radialAcceleration, tangentialAcceleration;
    /// startParticleSize, finishParticleSize (negative keeps the first), rotationStart, rotationEnd (degrees,
    /// clockwise); each also with "Variance" appended.
    Varied startSize, endSize, startSpin, endSpin;
    /// startColorRed, startColorVarianceRed, finishColorRed and so on with Green, Blue and Alpha; 0 to 1.
    std::array<Varied, 4> startColor, endColor;
};

}  // namespace engine
