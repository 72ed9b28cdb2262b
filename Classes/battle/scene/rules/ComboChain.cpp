/*
 * Counts matches that follow each other quickly enough, with less time allowed as the chain grows.
 */
#include "battle/scene/rules/ComboChain.h"

#include <algorithm>

namespace {

constexpr float kWidestWindow = 3;
constexpr float kNarrowestWindow = 1;
constexpr float kNarrowingPerMatch = 0.0666F;
constexpr int kLastNarrowingCount = 30;
constexpr float kCoolingPerMatch = 0.1F;

}  // namespace

// After 10 matches 2.33 seconds remain; at 30 it is 1.002, so the cut to 1 is barely a step.
float ComboChain::window(int count) {
    if (count > kLastNarrowingCount) return kNarrowestWindow;
    return kWidestWindow - static_cast<float>(count) * kNarrowingPerMatch;
}

bool ComboChain::addMatch(float now) {
    // The second match of a chain is never too late.
    const bool carriesOn = count_ == 1 || (count_ > 1 && lastPop_ + window(count_) > now);
    count_ = carriesOn ? count_ + 1 : 1;
    // A lone match never counts as a best combo.
    if (carriesOn) best_ = std::max(best_, count_);
    lastPop_ = now;
    return carriesOn;
}

void ComboChain::dropIfCold(float now) {
    if (lastPop_ + kWidestWindow - static_cast<float>(count_) * kCoolingPerMatch < now) count_ = 1;
}
