/*
 * Keeps a tree of nodes, places and draws them, and passes stage events down to the children. The
 * child list stays sorted by z, which drawing relies on. Entering and exiting set a node's own
 * flags before its children are walked, so a child added on the way is treated correctly. Actions
 * and timers live in a timeline made on first use, which the Director's scheduler runs once the
 * node is enlisted.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Mix.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Timeline.h"

namespace engine {
namespace {

/// Calls `visit` for each child that is still one when its turn comes.
template <class Visit>
void forEachChild(Node& parent, Visit visit) {
    // The copy holds a reference to each child, so a visit may add or remove children without
    // breaking the loop. Children added meanwhile are not visited.
    for (const Ref<Node>& child : std::vector(parent.children())) {
        if (child->parent() == &parent) visit(*child);
    }
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child that something else holds must not keep callbacks that point at this node.
    for (const Ref<Node>& child : children_) {
        child->parent_ = nullptr;
        // A count of 1 is this list's own reference, and such a child dies with it.
        if (child->referenceCount() > 1) child->cleanup();
    }
}

void Node::attach(Node* child) {
    if (child == nullptr || child->parent_ != nullptr) {
        log("a child that is {} was not added", child == nullptr ? "null" : "already in the tree");
        return;
    }
    // Keeps the child alive even if its own onEnter removes it again.
    const Ref<Node> held(child);
    child->parent_ = this;
    insertInOrder(held);
    if (running_) child->onEnter();
    // If this node is still entering, the child gets the call later, from this node's
    // onEnterFinished.
    if (enterFinished_ && child->running_ && !child->enterFinished_) child->onEnterFinished();
}

void Node::insertInOrder(Ref<Node> child) {
    // Finds the place after all siblings of the same z: among z values 0, 0, 1 a new 0 goes to
    // index 2.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                        [](int z, const Ref<Node>& sibling) { return z < sibling->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child) {
    if (child == nullptr || child->parent_ != this) return;
    const Ref<Node> held(child);
    std::erase(children_, held);
    // Cleared before onExit, so an attempt there to remove the child again does nothing.
    child->parent_ = nullptr;
    if (child->running_) child->onExit();
    child->cleanup();
    // The child may be removing itself from its own callback, so it must outlive this call.
    if (Director::exists()) Director::get().keepAlive(held);
}

void Node::removeAllChildren() {
    forEachChild(*this, [this](Node& child) { removeChild(&child); });
}

void Node::removeFromParent() {
    if (parent_ != nullptr) parent_->removeChild(this);
}

Node* Node::childByTag(int tag) const {
    for (const Ref<Node>& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (parent_ == nullptr) return;
    // The parent's list may hold the last reference, and erasing it would destroy this node
    // midway.
    const Ref<Node> held(this);
    std::erase(parent_->children_, held);
    parent_->insertInOrder(held);
}

Transform Node::toParent() const {
    // A turn about the vertical axis shows only as a narrower width: 60 degrees halves it, 90
    // leaves none.
    const float across = rotationY_ == 0 ? scale_.x : scale_.x * std::cos(rotationY_ * kRadiansPerDegree);
    Transform map{across, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        // The right-hand map applies first, so the node is scaled along its own axes and then
        // rotated.
        map = Transform{cosine, -sine, sine, cosine} * map;
    }
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The map has no shift yet, so this finds the one that brings the pivot to its place. For a
    // size of 100 by 40, a centre anchor, scale 2 and position (200, 100), the pivot (50, 20) maps
    // to (100, 40) and the shift is (100, 60). When the anchor is ignored, the pivot belongs at
    // (250, 120) and the shift is (150, 80).
    const Vec2 shift = (ignoreAnchorForPosition_ ? position_ + pivot : position_) - map.apply(pivot);
    map.tx = shift.x;
    map.ty = shift.y;
    return map;
}

Transform Node::toWorld() const {
    return parent_ != nullptr ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isReachableAt(Vec2 world) const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (!node->visible_ || (node->clipsChildren() && !node->containsWorldPoint(world))) return false;
    }
    return true;
}

void Node::setOpacity(int opacity) {
    // Clamped before narrowing, as 300 would otherwise wrap round to 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Color Node::displayedColor() const {
    // The climb ends at the first parent that does not cascade, whatever stands above it.
    if (parent_ == nullptr || !parent_->cascade_) return color_;
    const Color outer = parent_->displayedColor();
    // 255 leaves the other factor as it is; 128 times 128 gives 64, rounded down.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(color_.r, outer.r), times(color_.g, outer.g), times(color_.b, outer.b), times(color_.a, outer.a)};
}

Timeline& Node::timeline() {
    if (!timeline_) timeline_ = std::make_unique<Timeline>(*this);
    // Off stage the timeline only gathers work, and onEnter enlists the node.
    if (running_) Director::get().scheduler().enlist(*this);
    return *timeline_;
}

void Node::runAction(Action action, int tag) {
    if (action) timeline().run(std::move(action), tag);
}

void Node::runAfter(float seconds, std::function<void()> callback, int tag) {
    runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}), tag);
}

void Node::stopAllActions() {
    if (timeline_) timeline_->stopActions([](int /*tag*/) { return true; });
}

void Node::stopActionsByTag(int tag) {
    if (timeline_) timeline_->stopActions([tag](int other) { return other == tag; });
}

int Node::runningActionCount() const {
    return timeline_ ? timeline_->countActions() : 0;
}

void Node::schedule(std::string_view name, float interval, std::function<void()> callback) {
    timeline().schedule(name, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback) {
    timeline().schedule(name, delay, false, std::move(callback));
}

void Node::unschedule(std::string_view name) {
    if (timeline_) timeline_->unschedule(name);
}

bool Node::isScheduled(std::string_view name) const {
    return timeline_ && timeline_->isScheduled(name);
}

void Node::scheduleUpdate() {
    timeline().updates = true;
}

void Node::unscheduleUpdate() {
    if (timeline_) timeline_->updates = false;
}

void Node::unscheduleAll() {
    if (timeline_) timeline_->unscheduleAll();
}

void Node::onEnter() {
    running_ = true;
    if (timeline_) Director::get().scheduler().enlist(*this);
    forEachChild(*this, [this](Node& child) {
        // An earlier child's onEnter may have taken this node off stage, or entered this child
        // already.
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterFinished() {
    enterFinished_ = true;
    forEachChild(*this, [](Node& child) {
        if (child.running_ && !child.enterFinished_) child.onEnterFinished();
    });
}

void Node::onExit() {
    running_ = false;
    enterFinished_ = false;
    forEachChild(*this, [](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
    // One more turn on the scheduler's list lets go of the cancelled callbacks and of whatever they hold.
    if (timeline_ && Director::exists()) Director::get().scheduler().enlist(*this);
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    // Stays in scope until the children are done, since they inherit this layer. A hidden node
    // returns before this, so layers found only below it cause no extra walk.
    const DrawLayers::Entered entered(renderer.layers(), *this);
    const Transform world = parentToWorld * toParent();
    const bool clips = clipsChildren();
    if (clips) renderer.pushClipRect(world.apply(Rect{{}, contentSize_}));
    visitContents(renderer, world);
    if (clips) renderer.popClipRect();
}

void Node::visitContents(Renderer& renderer, const Transform& toWorld) {
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, toWorld);
    // Each child has taken its own layer off again by now, so drawsNow answers for this node. The
    // children are visited on every walk, even when this node does not draw.
    if (renderer.layers().drawsNow()) draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

}  // namespace engine
