/*
 * Works out where bones stand and what slots show at one moment. sample starts from the setup pose
 * and applies the animation's keys, and fadeFrom blends in a second pose. Both poses of a fade
 * must come from the same skeleton, because bones and slots are matched by index.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <type_traits>

#include "engine/base/Mix.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

/// The keyed value at `time`, or `unkeyed` before the first key.
template <class Value>
Value valueAt(const Keys<Value>& keys, float time, Value unkeyed) {
    // Finds the first key later than `time`, so of several keys at one time the last counts. The
    // two keys around `time` then differ in time, and the division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    if (next == keys.begin()) return unkeyed;
    const Key<Value>& last = *std::prev(next);
    // Pointers cannot be mixed, so an attachment holds until the next key.
    if constexpr (!std::is_pointer_v<Value>) {
        if (next != keys.end()) {
            return mix(last.value, next->value, last.curve.apply((time - last.time) / (next->time - last.time)));
        }
    }
    return last.value;
}

}  // namespace

Transform BonePose::toParent() const {
    const float cosine = std::cos(rotation * kRadiansPerDegree);
    const float sine = std::sin(rotation * kRadiansPerDegree);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

void Pose::sample(const SkeletonData& data, std::span<const Attachment* const> worn,
                  const AnimationState::Playing& playing) {
    bones.resize(data.bones.size());
    slots.resize(data.slots.size());
    for (std::size_t index = 0; index < bones.size(); ++index) bones[index] = data.bones[index].setup;
    for (std::size_t index = 0; index < slots.size(); ++index)
        slots[index] = {worn[index], data.slots[index].setup.color};
    if (playing.animation == nullptr) return;

    const Animation& animation = *playing.animation;
    // A loop of 2 seconds at time 5 is sampled at 1; without looping the time runs past the end,
    // where the last keys hold.
    const float time =
        playing.loop && animation.duration > 0 ? std::fmod(playing.time, animation.duration) : playing.time;
    for (const BoneKeys& keys : animation.bones) {
        BonePose& bone = bones[keys.bone];
        // Bone keys are relative to the setup pose: angles and offsets are added and scales
        // multiplied, so 0 and 1 change nothing. Slot keys below replace the setup instead.
        const Vec2 scale = valueAt(keys.scale, time, {1, 1});
        bone.rotation += valueAt(keys.rotate, time, 0.F);
        bone.position += valueAt(keys.translate, time, {});
        bone.scale = {bone.scale.x * scale.x, bone.scale.y * scale.y};
    }
    for (const SlotKeys& keys : animation.slots) {
        SlotPose& slot = slots[keys.slot];
        slot = {valueAt(keys.attachment, time, slot.attachment), valueAt(keys.color, time, slot.color)};
    }
}

void Pose::fadeFrom(const Pose& other, float share) {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const BonePose& from = other.bones[index];
        BonePose& bone = bones[index];
        // The short way round, so that a finished somersault does not unwind.
        const float turn = std::remainder(bone.rotation - from.rotation, 360.F);
        // From 10 to 350 degrees the turn is -20, not 340, so a share of 0.5 gives 0.
        bone = {mix(from.position, bone.position, share), from.rotation + turn * share,
                mix(from.scale, bone.scale, share)};
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index].color = mix(other.slots[index].color, slots[index].color, share);
    }
}

}  // namespace engine
