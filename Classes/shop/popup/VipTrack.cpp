/*
 * Draws the reward gauge and rebuilds its points and bubbles from the player's data. The
 * constructor adds the fixed pictures and calls updateVipInfo, which empties the gauge, adds a
 * point and a hidden bubble for each reward, sets the bar and opens the bubble of the first
 * unreceived reward. Point i and bubbles_[i] belong to the same reward, so a tap finds its bubble
 * by index. A claim only passes the reward's number to onClaim_; the gauge shows the result at the
 * next updateVipInfo.
 */
#include "shop/popup/VipTrack.h"

#include <fmt/core.h>

#include "core/player/UserInfo.h"
#include "shop/ShopItem.h"
#include "shop/popup/VipProgress.h"
#include "widgets/layout/Gauges.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr Vec2 kCenter{360, 986};
constexpr std::size_t kFirstPointX = 20;
constexpr std::size_t kPointSpan = 416;

float pointX(std::size_t index, std::size_t count) {
    // The division drops its remainder: 4 rewards give 416 / 3 = 138 and points at 20, 158, 296
    // and 434. A lone reward stands at 20.
    const std::size_t step = count > 1 ? kPointSpan / (count - 1) : 0;
    return static_cast<float>(kFirstPointX + index * step);
}

}  // namespace

VipTrack::VipTrack(Node& panel, std::function<void(int)> onClaim) : onClaim_(std::move(onClaim)) {
    addSprite(panel, "ui_shop_scene/vip_gage_black.png", {.at = kCenter, .z = 6});
    bar_ = &addBar(panel, "ui_shop_scene/vip_gage_green.png", {.at = kCenter, .z = 7});
    gauge_ = &addSprite(panel, "ui_shop_scene/vip_gage_bg.png", {.at = kCenter, .z = 8});
    updateVipInfo();
}

void VipTrack::updateVipInfo() {
    const UserInfo& player = UserInfo::getInstance();
    const auto rewards = player.getVipRewardInfoList();
    const int total = player.getUserGameInfo().charge_total;

    // Both have to be emptied together, or old entries in bubbles_ would shift the indices of the
    // new bubbles.
    gauge_->removeAllChildren();
    bubbles_.clear();
    Menu& points = addMenu(*gauge_, {.z = 6});
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const float x = pointX(i, rewards.size());
        auto& point =
            addButton(points, "ui_shop_scene/vip_reward_point.png", [this, i] { menuCallbackVipRewardView(i); },
                      {.at = {x, gauge_->height() / 2}, .tag = static_cast<int>(i)});
        addSprite(point, "ui_shop_scene/vip_reward_point_green.png",
                  {.at = point.contentSize().center(), .z = 2, .visible = total >= rewards[i]->threshold});
        addBubble(*rewards[i], total, x);
    }

    const VipProgress progress = VipProgress::of(rewards, total);
    bar_->setPercentage(progress.percentage);
    if (progress.next) menuCallbackVipRewardView(*progress.next);
}

void VipTrack::addBubble(const VipRewardInfo& reward, int chargeTotal, float x) {
    Sprite& bubble =
        addSprite(*gauge_, "ui_shop_scene/vip_bubble.png",
                  {.at = {x, gauge_->height() / 2 - 4}, .anchor = anchor::kBottom, .z = 3, .visible = false});
    bubbles_.emplace_back(&bubble);

    const float middle = bubble.width() / 2;
    addLabel(bubble, fmt::format("{} / {}", chargeTotal, reward.threshold),
             {.at = {middle, 36}, .size = 13, .color = {69, 0, 202}, .outline = false});
    addLabel(bubble, LocalizedFormat("TEXT_VIP_REWARD", "%d¥ Reward", reward.threshold),
             {.at = {middle, 53}, .size = 14, .color = kBlack, .fitWidth = bubble.width() - 16});

    const bool claimable = !reward.received && chargeTotal >= reward.threshold;
    // This bubble is already in bubbles_, so the size counts from 1: the third reward uses
    // vip_reward_3.png, or vip_reward_3_dim.png while it cannot be claimed.
    addButton(bubble, fmt::format("ui_shop_scene/vip_reward_{}{}.png", bubbles_.size(), claimable ? "" : "_dim"),
              [this, seq = reward.rewardSeq] { onClaim_(seq); },
              {.at = {middle, 67}, .anchor = anchor::kBottom, .z = 6, .tag = reward.rewardSeq, .enabled = claimable});
}

void VipTrack::menuCallbackVipRewardView(std::size_t index) const {
    for (std::size_t i = 0; i < bubbles_.size(); ++i) bubbles_[i]->setVisible(i == index);
}
