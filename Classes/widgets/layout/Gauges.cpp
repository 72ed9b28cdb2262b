/*
 * Makes progress bars, with a transparent one-pixel texture in place of a missing picture, and
 * turns counts into percentages.
 */
#include "widgets/layout/Gauges.h"

using namespace engine;

ProgressBar& addBar(Node& parent, std::string_view path, const NodeOptions& options) {
    auto bar = ProgressBar::create(path);
    if (!bar) bar = makeRef<ProgressBar>(makeRef<Texture>(Image({1, 1}, {0, 0, 0, 0})), ProgressBar::Fill::FromLeft);
    return addNode(parent, bar, options);
}

float percentOf(double count, double needed) {
    // Not capped: 3 of 4 gives 75, 6 of 4 gives 150.
    return needed > 0 ? static_cast<float>(count / needed * 100) : 100;
}
