#pragma once

#include <cmath>
#include <numbers>

#include "engine/base/Geometry.h"

namespace engine {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The value `share` of the way from one to the other.
constexpr float mix(float from, float to, float share) {
    return from + (to - from) * share;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

/// The point `share` of the way along a cubic curve that starts at the origin.
constexpr Vec2 bezier(Vec2 control1, Vec2 control2, Vec2 end, float share) {
    const float rest = 1 - share;
    return control1 * (3 * share * rest * rest) + control2 * (3 * share * share * rest) + end * (share * share * share);
}

inline Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) {
        return static_cast<std::uint8_t>(std::fmin(std::fmax(mix(a, b, share) + 0.5F, 0.F), 255.F));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
