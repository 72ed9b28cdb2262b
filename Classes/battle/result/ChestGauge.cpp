/*
 * Animates the chest points won in a battle. The point label counts up first, then the gauge fills
 * until it reaches either the chest's maximum or the final points. A full gauge opens the chest,
 * reports it through an event and stops; the owner calls runAgainChestProgress to go on with the
 * next chest or with the points left over. The finished event comes when the gauge reaches its
 * target and no chest is waiting.
 */
#include "battle/result/ChestGauge.h"

#include <fmt/core.h>

#include <algorithm>

#include "widgets/layout/Gauges.h"
#include "widgets/layout/Layout.h"
#include "widgets/reward/RewardBox.h"

using namespace engine;

namespace {

constexpr Vec2 kChestAt{460, 457};
constexpr float kChestWidth = 155;
constexpr float kPauseSeconds = 0.4F;
constexpr float kStepSeconds = 0.01F;
constexpr std::string_view kPointTimer = "scheduleResultPointUp";
constexpr std::string_view kProgressTimer = "scheduleItemGetProgress";

}  // namespace

// Members are initialized in the order of their declaration, so chestList_, final_ and
// progressMax_ must be declared before progressTarget_. With a chest to come, the gauge first runs
// to the maximum, say from 7 to 10; without one it stops at the final points.
ChestGauge::ChestGauge(const VersusGains& gains, Events events)
    : events_(std::move(events)),
      chestList_(gains.chests),
      final_(gains.after),
      pointValue_(gains.chestPoints),
      progressValue_(gains.before.points),
      progressMax_(RewardBox::getRewardBoxMaxCount(gains.before.boxType)),
      progressTarget_(chestList_.empty() ? final_.points : progressMax_) {
    addChest(gains.before.boxType);
    const Rect track = addSprite(*this, "ui_battlewaitingroom_scene/league_chest_gage_bg.png",
                                 {.at = {210, 390}, .anchor = anchor::kBottomLeft})
                           .boundingBox();
    gaugeTimer_ = &addBar(*this, "ui_battlewaitingroom_scene/league_chest_gage.png",
                          {.at = {214, 393}, .anchor = anchor::kBottomLeft});
    gaugeLabel_ = &addLabel(*this, "", {.at = track.center() - Vec2{0, 3}, .size = 28});
    showProgress("/");
    pointLabel_ =
        &addLabel(*this, fmt::format("+{}", pointValue_), {.at = {320, 480}, .size = 44, .color = {255, 252, 32}});
}

ChestGauge::~ChestGauge() = default;

void ChestGauge::addChest(int boxType) {
    closedChestSprite_ = &addSprite(*this, RewardBox::getRewardBoxIconPath(boxType), {.at = kChestAt});
    openChestSprite_ =
        &addSprite(*this, RewardBox::getRewardBoxOpenIconPath(boxType), {.at = kChestAt, .visible = false});
    // Both pictures share the scale of the closed one: at a width of 310 it is 155 / 310 = 0.5.
    // The lower bound of 1 prevents a division by zero.
    const float scale = kChestWidth / std::max(closedChestSprite_->width(), 1.0F);
    closedChestSprite_->setScale(scale);
    openChestSprite_->setScale(scale);

    // Half the difference of the two sizes, unscaled: a closed chest 200 wide and an open one 160
    // wide give 100 - 80 = 20. The horizontal part alone decides which of the two is moved.
    const Vec2 excess = closedChestSprite_->contentSize().center() - openChestSprite_->contentSize().center();
    if (excess.x > 0) {
        closedChestSprite_->setPosition(kChestAt + excess);
    } else {
        openChestSprite_->setPosition(kChestAt + Vec2{15, 15});
    }
}

void ChestGauge::showProgress(std::string_view separator) {
    gaugeTimer_->setPercentage(percentOf(progressValue_, progressMax_));
    gaugeLabel_->setText(fmt::format("{}{}{}", progressValue_, separator, progressMax_));
}

void ChestGauge::startPointUp(int pointEnd) {
    runAfter(kPauseSeconds, [this, pointEnd] {
        schedule(kPointTimer, kStepSeconds, [this, pointEnd] { scheduleResultPointUp(pointEnd); });
    });
}

void ChestGauge::scheduleResultPointUp(int pointTarget) {
    // Counts up by one a step, so going from 20 to 50 takes 30 steps. A value already at or above
    // the target goes straight to it and ends the count.
    pointValue_ = pointValue_ < pointTarget ? pointValue_ + 1 : pointTarget;
    pointLabel_->setText(fmt::format("+{}", pointValue_));
    if (pointValue_ != pointTarget) return;
    unschedule(kPointTimer);
    // Together with the pause in startProgress the gauge waits 0.2 + 0.4 = 0.6 seconds.
    runAfter(0.2F, [this] { startProgress(); });
}

void ChestGauge::startProgress() {
    runAfter(kPauseSeconds, [this] { schedule(kProgressTimer, kStepSeconds, [this] { scheduleItemGetProgress(); }); });
}

void ChestGauge::scheduleItemGetProgress() {
    // The cap keeps the value from passing the target, so the comparison below is sure to be met,
    // at the first step if the gauge is already there.
    progressValue_ = std::min(progressValue_ + 1, progressTarget_);
    showProgress(" / ");
    if (progressValue_ != progressTarget_) return;

    unschedule(kProgressTimer);
    if (!hasChestWaiting()) return events_.finished();
    openChestImage();
    // The chest's opening takes 0.1 + 0.15 = 0.25 seconds and is over before the event. The index
    // moves on before the handler is entered, so the handler may call runAgainChestProgress at
    // once.
    runAfter(kPauseSeconds, [this] { events_.chestEarned(*chestList_[chestIndex_++]); });
}

void ChestGauge::openChestImage() {
    closedChestSprite_->setVisible(false);
    openChestSprite_->setVisible(true);
    // Ends at the closed chest's scale, which addChest gave to both pictures, and so undoes the
    // swelling.
    openChestSprite_->runAction(
        act::sequence({act::eased(ease::sineIn, act::scaleBy(0.1F, 1.3F)),
                       act::eased(ease::sineOut, act::scaleTo(0.15F, closedChestSprite_->scaleX()))}));
}

void ChestGauge::runAgainChestProgress() {
    if (hasChestWaiting()) {
        const int boxType = chestList_[chestIndex_]->getRewardBoxType();
        progressMax_ = progressTarget_ = RewardBox::getRewardBoxMaxCount(boxType);
        setPicture(*closedChestSprite_, RewardBox::getRewardBoxIconPath(boxType));
        setPicture(*openChestSprite_, RewardBox::getRewardBoxOpenIconPath(boxType));
        closedChestSprite_->setVisible(true);
        openChestSprite_->setVisible(false);
    } else {
        // The last run shows what is left after the chests: with 3 final points it goes from 0 to
        // 3 and then reports the finish.
        progressMax_ = RewardBox::getRewardBoxMaxCount(final_.boxType);
        progressTarget_ = final_.points;
    }
    progressValue_ = 0;
    startProgress();
}
