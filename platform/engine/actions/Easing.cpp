#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Gives an overshoot of a tenth.
constexpr float kBackPull = 1.70158F;

}  // namespace

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float exponentialIn(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float exponentialOut(float t) {
    return 1 - exponentialIn(1 - t);
}

float backIn(float t) {
    return t * t * ((kBackPull + 1) * t - kBackPull);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float bounceOut(float t) {
    // A fall, then three hops, each half as long and a quarter as high as the one before.
    const float time = t * 2.75F;
    const auto hop = [time](float apex, float height) { return (time - apex) * (time - apex) + 1 - height; };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5F, 1.0F / 4);
    if (time < 2.5F) return hop(2.25F, 1.0F / 16);
    return hop(2.625F, 1.0F / 64);
}

Easing elasticOut(float period) {
    return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); };
}

Easing in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

}  // namespace engine::ease
