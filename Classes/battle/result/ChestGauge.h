#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "battle/result/ResultReport.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

/// The league chest's gauge. It fills a point a frame and stops at each chest that it has earned.
class ChestGauge : public engine::Node {
public:
    struct Events {
        /// The gauge is full. It waits for runAgainChestProgress.
        std::function<void(RewardBox& chest)> chestEarned;
        std::function<void()> finished;
    };

    ChestGauge(const VersusGains& gains, Events events);
    ~ChestGauge() override;

    /// Counts the earned points up to `pointEnd`, which is more than they are when there is a bonus, and then starts.
    void startPointUp(int pointEnd);
    void startProgress();
    /// From empty, towards the next chest or else the points that are left over.
    void runAgainChestProgress();
    bool hasChestWaiting() const { return chestIndex_ < chestList_.size(); }

private:
    void addChest(int boxType);
    void showProgress(std::string_view separator);
    void scheduleResultPointUp(int pointTarget);
    void scheduleItemGetProgress();
    void openChestImage();

    Events events_;
    std::vector<engine::Ref<RewardBox>> chestList_;
    std::size_t chestIndex_ = 0;
    ChestProgress final_;
    int pointValue_;
    int progressValue_;
    int progressMax_;
    int progressTarget_;
    engine::Ref<engine::Sprite> closedChestSprite_;
    engine::Ref<engine::Sprite> openChestSprite_;
    engine::Ref<engine::ProgressBar> gaugeTimer_;
    engine::Ref<engine::Label> gaugeLabel_;
    engine::Ref<engine::Label> pointLabel_;
};
