#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Menu.h"
#include "engine/ui/ProgressBar.h"

struct VipRewardInfo;

/// The gauge over the shop popup's tabs, which real-money purchases fill. Each of its points opens a bubble with a
/// reward to claim.
class VipTrack {
public:
    VipTrack(engine::Node& panel, std::function<void(int rewardSeq)> onClaim);

    /// Redraws it from the player's charge total and reward list.
    void updateVipInfo();

private:
    void addBubble(const VipRewardInfo& reward, int chargeTotal, float x);
    void menuCallbackVipRewardView(std::size_t index) const;

    std::function<void(int rewardSeq)> onClaim_;
    engine::Ref<engine::ProgressBar> bar_;
    engine::Ref<engine::Node> gauge_;
    std::vector<engine::Ref<engine::Node>> bubbles_;
};
