#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Renderer;
class Timeline;

inline constexpr int kNoTag = -1;

/// What a node shows, for tools that list the screen.
struct NodeDescription {
    std::string image;
    std::string text;
    /// An enabled control that a finger can work.
    bool button = false;
};

/// An element of the scene graph. Children draw by z, then in order of adding, negative z before their parent,
/// and are placed from the parent's bottom left corner. A node on a higher drawing layer (DrawLayers) lies over all
/// that is on lower ones.
class Node : public Object {
public:
    Node();
    ~Node() override;
    static Ref<Node> create() { return makeRef<Node>(); }

    // The tree. Adding and removing are safe at any time, also while the children are being walked.

    /// Returns the child. It keeps its own z and tag unless they are given. A null child is logged and ignored.
    template <class T>
    T* addChild(const Ref<T>& child) {
        attach(child.get());
        return child.get();
    }
    template <class T>
    T* addChild(const Ref<T>& child, int z) {
        if (child) child->setZOrder(z);
        return addChild(child);
    }
    template <class T>
    T* addChild(const Ref<T>& child, int z, int tag) {
        if (child) child->setTag(tag);
        return addChild(child, z);
    }

    /// The child leaves at once and its actions and timers are cancelled, but it lives to the end of the frame.
    void removeChild(Node* child);
    void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
    void removeAllChildren();
    void removeFromParent();

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list before walking it if the walk adds or removes children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first direct child with the tag, or null; with a type, null also when that child is of another type.
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    /// Puts the node in front of its siblings of that z.
    void setZOrder(int z);

    /// The drawing layer of the node and of all below it that have none of their own; none means the parent's.
    virtual std::optional<int> drawLayer() const { return drawLayer_; }
    void setDrawLayer(std::optional<int> layer) { drawLayer_ = layer; }

    // Place and shape.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    /// As a fraction of the content size: the point that stands at the position, and the pivot of scale and rotation.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// When on, the position is that of the bottom left corner and the anchor is only the pivot.
    void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    float width() const { return contentSize_.width; }
    float height() const { return contentSize_.height; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// A turn about the vertical axis; 180 mirrors.
    void setRotationY(float degrees) { rotationY_ = degrees; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToLocal(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// In the parent's space, and in the screen's. Both include scale and ignore visibility.
    Rect boundingBox() const { return toParent().apply(Rect{{}, contentSize_}); }
    Rect worldBox() const { return toWorld().apply(Rect{{}, contentSize_}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, contentSize_}.contains(convertToLocal(world)); }
    /// Whether a finger at `world` can reach this node: it and its ancestors are visible and none clips the point.
    bool isReachableAt(Vec2 world) const;

    // Appearance.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color color() const { return color_; }
    /// The tint; its alpha is ignored.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// When on, this node's opacity and tint also apply to its children. Off except for menus and their items.
    void setCascade(bool cascade) { cascade_ = cascade; }
    /// The tint and opacity to draw with, after cascading.
    Color displayedColor() const;

    // Actions and timers. They wait while the node is off stage, and die with it.

    void runAction(Action action, int tag = kNoTag);
    /// Calls `callback` after `seconds`, as an action: stopAllActions cancels it.
    void runAfter(float seconds, std::function<void()> callback, int tag = kNoTag);
    void stopAllActions();
    void stopActionsByTag(int tag);
    int runningActionCount() const;

    /// Calls `callback` every `interval` seconds, at most once a frame. For a name that is already scheduled, only
    /// the interval changes.
    void schedule(std::string_view name, float interval, std::function<void()> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    /// Has update called in every frame, after the actions and before the timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Every timer, and the update.
    void unscheduleAll();

    // Life on stage. An override calls its base, which passes the call on to the children.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    /// After the whole tree has entered.
    virtual void onEnterFinished();
    virtual void onExit();
    virtual void update(float /*seconds*/) {}
    /// Cancels the actions and timers of this node and of all below it.
    void cleanup();

    /// Draws the node and its children. Overridden by nodes that clip to a stencil.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual NodeDescription describe() const { return {}; }
    /// Whether the children are cut off at this node's own rectangle, for touches as for drawing.
    virtual bool clipsChildren() const { return false; }

protected:
    /// Draws only the node itself, in its own space from (0, 0) to its content size.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    /// What visit does once the node's own transform is known: draw, and the children round it.
    void visitContents(Renderer& renderer, const Transform& toWorld);

private:
    friend class Scheduler;

    void attach(Node* child);
    void insertInOrder(Ref<Node> child);
    Timeline& timeline();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    /// Made on first use; most nodes never move.
    std::unique_ptr<Timeline> timeline_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size contentSize_;
    float rotation_ = 0;
    float rotationY_ = 0;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    std::optional<int> drawLayer_;
    Color color_;
    bool visible_ = true;
    bool cascade_ = false;
    bool ignoreAnchorForPosition_ = false;
    bool running_ = false;
    bool enterFinished_ = false;
};

}  // namespace engine
