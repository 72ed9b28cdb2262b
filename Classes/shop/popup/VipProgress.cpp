/*
 * Turns a charge total into a bar percentage by interpolating between evenly spaced rewards, and
 * finds the first reward still to be received.
 */
#include "shop/popup/VipProgress.h"

#include "shop/ShopItem.h"

namespace {

constexpr float kFull = 100;
/// Keeps rounding from leaving the bar just short of a point.
constexpr float kNudge = 0.0169903F;

float percentageOf(const ShopCatalogue::VipRewards& rewards, int total) {
    if (rewards.empty()) return 0;
    if (rewards.size() == 1) return total >= rewards.front()->threshold ? kFull : 0;

    // Thresholds have to ascend. With 100, 300 and 700 and a total of 500, last is 1 and a step is
    // 50, which gives 50 + 50 * 200 / 400 = 75 plus the nudge. At the end of the track, to equals
    // from and the partial step is 0.
    std::size_t last = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (total >= rewards[i]->threshold) last = i;
    }
    const double from = rewards[last]->threshold;
    const double to = last + 1 < rewards.size() ? rewards[last + 1]->threshold : from;
    const float step = kFull / static_cast<float>(rewards.size() - 1);
    const float partial = to != from ? step * static_cast<float>((total - from) / (to - from)) : 0;
    return step * static_cast<float>(last) + partial + kNudge;
}

}  // namespace

VipProgress VipProgress::of(const ShopCatalogue::VipRewards& rewards, int chargeTotal) {
    VipProgress progress;
    progress.percentage = percentageOf(rewards, chargeTotal);
    for (std::size_t i = 0; i < rewards.size() && !progress.next; ++i) {
        if (!rewards[i]->received) progress.next = i;
    }
    return progress;
}
