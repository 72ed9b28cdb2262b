/*
 * Splits a health into layers of 3000 and works out the fill, the colours and the lagging trail.
 * The trail depends on the previous call, so each bar needs its own gauge, advanced once a frame.
 */
#include "battle/scene/rules/LifeGauge.h"

#include <algorithm>
#include <array>

using engine::Color;

namespace {

/// From the last layer up; any further ones share the last colour.
constexpr std::array<Color, 8> kLayerColors{{{215, 45, 11},
                                             {30, 200, 30},
                                             {220, 220, 30},
                                             {168, 0, 154},
                                             {0, 219, 80},
                                             {31, 31, 255},
                                             {219, 216, 0},
                                             {255, 31, 255}}};
/// Added to every reading, so that a living fighter always has some bar to see.
constexpr float kSliverHealth = 120;
// Per frame, so a whole bar would take about 667 frames to drain.
constexpr float kTrailStep = 0.0015F;

}  // namespace

LifeGauge::Reading LifeGauge::advance(int health) {
    const int wholeLayers = health / kHealthPerLayer;
    // Exactly 3000 remains one full layer. 7500 gives index 2, a rest of 1500 and a fill of 1620 /
    // 3120, about 0.52.
    const int index = health > kHealthPerLayer ? wholeLayers : 0;
    const auto rest = static_cast<float>(health - index * kHealthPerLayer);
    const float fill = (rest + kSliverHealth) / (kHealthPerLayer + kSliverHealth);
    trail_ = nextTrail(fill, wholeLayers);
    previousWholeLayers_ = wholeLayers;

    const std::size_t color = std::min<std::size_t>(index, kLayerColors.size() - 1);
    return {index + 1, fill, *trail_, kLayerColors[color], kLayerColors[color == 0 ? 0 : color - 1]};
}

float LifeGauge::nextTrail(float fill, int wholeLayers) const {
    if (!trail_) return fill;
    if (fill <= *trail_) return previousWholeLayers_ < wholeLayers ? fill : std::max(*trail_ - kTrailStep, fill);
    // Falling from 3100 to 2900 lifts the fill from 0.07 to 0.97 as a new layer opens, so the
    // trail jumps along. A right-hand bar that heals within its layer leaves the trail where it
    // is.
    return isLeft_ || previousWholeLayers_ > wholeLayers ? fill : *trail_;
}

int bloodOpacity(float healthRatio) {
    if (healthRatio <= 0.2F) return 255;
    if (healthRatio <= 0.4F) return 190;
    if (healthRatio <= 0.6F) return 130;
    return healthRatio <= 0.8F ? 70 : 0;
}
