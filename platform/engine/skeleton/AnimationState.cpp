/*
 * Keeps the time of a skeleton's current animation and of the one it fades from, and a queue of
 * those to follow. update advances both clocks, ends the fade and starts at most one queued
 * animation per call; set and update both switch through start, which reports to the shared
 * listener. The listener may call back into this object, so update checks afterwards whether the
 * queue was dropped.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace engine {
namespace {

OnAnimationListener* listener() {
    return SkeletonLibrary::get().onAnimationListener.get();
}

}  // namespace

const std::string& AnimationState::name() const {
    static const std::string kNone;
    return current_.animation != nullptr ? current_.animation->name : kNone;
}

float AnimationState::duration() const {
    return current_.animation != nullptr ? current_.animation->duration : 0;
}

bool AnimationState::isComplete() const {
    return current_.animation != nullptr && !current_.loop && current_.time >= duration();
}

float AnimationState::mix() const {
    // start keeps a previous animation only for a fade above zero, so this never divides by zero.
    return previous_.animation != nullptr ? std::min(current_.time / mixDuration_, 1.F) : 1;
}

float AnimationState::mixDuration(const Animation* from, const Animation& to) const {
    const auto found = mixes_.find({from, &to});
    return found == mixes_.end() ? 0 : found->second;
}

void AnimationState::set(const Animation& animation, bool loop) {
    dropQueue();
    start(animation, loop);
}

void AnimationState::add(const Animation& animation, bool loop, float delay) {
    if (delay <= 0) {
        const Animation* before = queue_.empty() ? current_.animation : queue_.back().animation;
        // After an animation of 2 seconds with a mix of 0.25, a delay of 0 becomes 1.75 and one of
        // -0.5 becomes 1.25.
        delay = before == nullptr ? 0 : before->duration - mixDuration(before, animation) + delay;
    }
    queue_.push_back({&animation, loop, delay});
}

void AnimationState::clear() {
    dropQueue();
    current_ = previous_ = {};
}

void AnimationState::dropQueue() {
    queue_.clear();
    ++queueDrops_;
}

void AnimationState::start(const Animation& animation, bool loop) {
    const float fade = mixDuration(current_.animation, animation);
    // Reported before any change, so the listener still finds the old animation as the current
    // one.
    if (current_.animation != nullptr && listener() != nullptr) listener()->OnAnimationStart(*this, animation.name);
    previous_ = fade > 0 ? current_ : Playing{};
    mixDuration_ = fade;
    current_ = {&animation, loop};
}

void AnimationState::update(float seconds) {
    current_.time += seconds;
    previous_.time += seconds;
    if (current_.time >= mixDuration_) previous_ = {};
    if (queue_.empty() || current_.time < queue_.front().delay) return;

    const Animation* finished = current_.animation;
    const unsigned drops = queueDrops_;
    start(*queue_.front().animation, queue_.front().loop);
    // A drop by the listener has already removed the started entry, and the front may now be one
    // it queued itself.
    if (drops == queueDrops_) queue_.pop_front();
    if (finished != nullptr && listener() != nullptr) listener()->OnAnimationFinish(*this, finished->name);
}

}  // namespace engine
