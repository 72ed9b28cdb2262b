/*
 * Eases the way between two keys and looks slots up by name.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/base/Mix.h"

namespace engine {

float Curve::apply(float share) const {
    // A stepped curve gives 0, so the value stays at the last key until the next one is reached.
    if (kind != Kind::Bezier) return kind == Kind::Linear ? share : 0;
    const auto point = [this](float along) { return bezier(firstHandle, secondHandle, {1, 1}, along); };
    // Time grows along the curve, so halving finds the point.
    constexpr int kHalvings = 12;
    // Twelve halvings narrow the range to 1/4096 of the curve.
    float low = 0;
    float high = 1;
    for (int step = 0; step < kHalvings; ++step) {
        const float middle = (low + high) / 2;
        (point(middle).x < share ? low : high) = middle;
    }
    return point(low).y;
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    const auto found = std::ranges::find(slots, name, &SlotData::name);
    if (found == slots.end()) return std::nullopt;
    return found - slots.begin();
}

}  // namespace engine
