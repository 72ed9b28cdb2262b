#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// A finger that has moved less than this is still tapping.
constexpr float kDragThreshold = 12;
/// How much of a drag past the ends the container follows.
constexpr float kOverscrollFollow = 0.4F;
/// Decay rates, per second, of a flick's speed and of the distance past the ends.
constexpr float kFriction = 3;
constexpr float kSpring = 16;
constexpr float kRestSpeed = 20;
constexpr float kTopSpeed = 5000;

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction) : vertical_(direction == ScrollDirection::Vertical) {
    Node::setContentSize(viewSize);
    container_->setContentSize(viewSize);
    addChild(container_);
    enableTouch();
}

void ScrollView::setContentOffset(Vec2 offset) {
    stopMoving();
    container_->setPosition(offset);
    didScroll();
}

Vec2 ScrollView::minOffset() const {
    return {width() - container_->width(), height() - container_->height()};
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isReachableAt(touch.location)) return false;
    stopMoving();
    dragging_ = false;
    scheduleUpdate();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const Vec2 from = dragging_ ? touch.previous : touch.start;
    const float distance = along(convertToLocal(touch.location) - convertToLocal(from));
    if (!dragging_ && std::abs(distance) < kDragThreshold) return;
    dragging_ = true;
    draggedThisFrame_ += distance;

    const float offset = along(contentOffset());
    const float inside = clampedOffset(offset + distance);
    const float overshoot = offset + distance - inside;
    if (!bounceable_ || overshoot == 0) {
        moveAlongAxis(inside);
    } else {
        const float alreadyOver = offset - clampedOffset(offset);
        moveAlongAxis(inside + alreadyOver + (overshoot - alreadyOver) * kOverscrollFollow);
    }
}

void ScrollView::onTouchEnded(const Touch& /*touch*/) {
    dragging_ = false;
    coasting_ = true;
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    velocity_ = 0;
    ScrollView::onTouchEnded(touch);
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (coasting_) {
        coast(seconds);
    } else if (dragging_) {
        velocity_ = std::clamp(std::lerp(velocity_, dragged / seconds, 0.5F), -kTopSpeed, kTopSpeed);
    }
}

void ScrollView::coast(float seconds) {
    const float offset = along(contentOffset()) + velocity_ * seconds;
    const float inside = clampedOffset(offset);
    float overshoot = bounceable_ ? (offset - inside) * std::exp(-kSpring * seconds) : 0;
    velocity_ *= std::exp(-(offset == inside ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(velocity_) < kRestSpeed && std::abs(overshoot) < 0.5F) {
        overshoot = 0;
        stopMoving();
        unscheduleUpdate();
    }
    moveAlongAxis(inside + overshoot);
}

float ScrollView::clampedOffset(float offset) const {
    const float least = along(minOffset());
    return least > 0 ? shortContainerOffset() : std::clamp(offset, least, 0.0F);
}

void ScrollView::stopMoving() {
    velocity_ = 0;
    coasting_ = false;
}

void ScrollView::moveAlongAxis(float offset) {
    const Vec2 current = contentOffset();
    if (offset == along(current)) return;
    container_->setPosition(vertical_ ? Vec2{current.x, offset} : Vec2{offset, current.y});
    didScroll();
}

}  // namespace engine
