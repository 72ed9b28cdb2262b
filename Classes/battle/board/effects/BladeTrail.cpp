/*
 * Keeps a list of points, newest first, and builds a tapering triangle strip from it. push adds
 * points at the head and drops the oldest beyond the limit, while pop and the drain timer take
 * them from the tail. Each change rebuilds vertices_ and textureCoordinates_ together, so the two
 * keep equal lengths, and draw only hands them to the renderer.
 */
#include "battle/board/effects/BladeTrail.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kFewestPoints = 3;
constexpr float kLongestStep = 10;
constexpr std::string_view kDrainTimer = "drain";

}  // namespace

BladeTrail::BladeTrail(std::string_view texturePath, float stroke, int pointLimit)
    : texture_(TextureCache::get().load(texturePath)),
      pointLimit_(std::max(pointLimit, kFewestPoints)),
      stroke_(stroke) {
    if (pointLimit < kFewestPoints) log("point limit should be >= POINT_LIMIT_MIN");
    path_.reserve(pointLimit_);
    // The two ends give one vertex each and the points between them two: 120 points make 1 + 2 *
    // 118 + 1 = 238.
    vertices_.reserve(2 * (pointLimit_ - 1));
    textureCoordinates_.reserve(vertices_.capacity());
}

void BladeTrail::push(Vec2 point) {
    // Taken before the loop, because pushPoint changes the front of path_ with each step. The very
    // first point is its own head and is pushed once.
    const Vec2 head = path_.empty() ? point : path_.front();
    // A distance of 25 gives 2 + 1 = 3 steps of about 8.3. A distance of 0 still gives one step,
    // so a resting trail collects equal points.
    const int steps = static_cast<int>((point - head).length() / kLongestStep) + 1;
    for (int step = 1; step <= steps; ++step) {
        pushPoint(head + (point - head) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    populateVertices();
}

void BladeTrail::pushPoint(Vec2 point) {
    if (path_.size() == pointLimit_) path_.pop_back();
    path_.insert(path_.begin(), point);
}

void BladeTrail::pop(int count) {
    for (; count > 0 && !path_.empty(); --count) path_.pop_back();
    populateVertices();
}

void BladeTrail::popLastOne() {
    pop(1);
    // Fewer than three points draw nothing, so the trail can go. The removal comes last, as it may
    // release the last Ref to this object.
    if (!cleanup_ || path_.size() >= kFewestPoints) return;
    path_.clear();
    removeFromParent();
}

void BladeTrail::autoCleanup() {
    cleanup_ = true;
    // Without a drain the path would never get short enough for the removal.
    if (drainInterval_ <= 0) setDrainInterval(1.0F / 60);
}

void BladeTrail::setDrainInterval(float seconds) {
    drainInterval_ = seconds;
    if (seconds > 0) {
        schedule(kDrainTimer, seconds, [this] { popLastOne(); });
    } else {
        unschedule(kDrainTimer);
    }
}

void BladeTrail::populateVertices() {
    vertices_.clear();
    textureCoordinates_.clear();
    // The arrays are cleared before this test, so a path that has become too short leaves no old
    // strip behind.
    if (path_.size() < kFewestPoints) return;

    const auto add = [this](Vec2 position, Vec2 coordinate) {
        vertices_.push_back(position);
        textureCoordinates_.push_back(coordinate);
    };
    add(path_.front(), {0, 0.5});
    for (std::size_t i = 1; i + 1 < path_.size(); ++i) {
        const Vec2 step = path_[i] - path_[i - 1];
        const float length = step.length();
        // The step turned by a quarter and cut to length 1. Equal neighbouring points have no
        // direction, and the fixed one avoids a division by zero.
        const Vec2 sideways = length > 0 ? Vec2{-step.y, step.x} / length : Vec2{0, 1};
        // With a stroke of 30 and 120 points, the width falls by 0.25 a point, from 29.75 next to
        // the head to 0.5 next to the tail.
        const float width = stroke_ - stroke_ / static_cast<float>(path_.size()) * static_cast<float>(i);
        const float u = i == 1 ? 0.25F : 0.5F;
        add(path_[i] + sideways * width, {u, 1});
        add(path_[i] - sideways * width, {u, 0});
    }
    add(path_.back(), {0.75, 0.5});
}

void BladeTrail::draw(Renderer& renderer, const Transform& toWorld) {
    if (vertices_.empty() || !texture_) return;
    renderer.drawCustom({.texture = texture_.get(),
                         .positions = vertices_,
                         .textureCoordinates = textureCoordinates_,
                         .color = displayedColor()},
                        toWorld);
}
