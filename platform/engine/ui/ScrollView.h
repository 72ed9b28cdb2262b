#pragma once

#include "engine/scene/Layer.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical };

/// A window onto a larger container, which a finger drags and flicks. The view's content size is the window's size.
/// It takes touches at priority 0 without swallowing them.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

    /// What scrolls: add the contents to this.
    Node& container() const { return *container_; }
    void setContainerSize(Size size) { container_->setContentSize(size); }

    /// The container's position: 0 shows its bottom (or left) end, minOffset its top (or right) end.
    Vec2 contentOffset() const { return container_->position(); }
    /// Does not clamp.
    void setContentOffset(Vec2 offset);
    /// Positive along the axis when the container is smaller than the view.
    Vec2 minOffset() const;

    /// Whether a drag may pull the container past its ends, to spring back.
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    /// Whether the finger that is down has moved far enough to scroll.
    bool isDragging() const { return dragging_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void update(float seconds) override;
    bool clipsChildren() const override { return true; }

protected:
    virtual void didScroll() {}
    /// The offset at which a container smaller than the view rests.
    virtual float shortContainerOffset() const { return 0; }
    /// The component along the scrolling axis, and a vector of that component alone.
    float along(Vec2 vector) const { return vertical_ ? vector.y : vector.x; }
    float along(Size size) const { return vertical_ ? size.height : size.width; }
    Vec2 onAxis(float distance) const { return vertical_ ? Vec2{0, distance} : Vec2{distance, 0}; }
    bool isVertical() const { return vertical_; }
    float clampedOffset(float offset) const;

private:
    void stopMoving();
    void moveAlongAxis(float offset);
    void coast(float seconds);

    Ref<Node> container_ = Node::create();
    /// Points a second.
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool vertical_;
    bool bounceable_ = true;
    bool dragging_ = false;
    bool coasting_ = false;
};

}  // namespace engine
