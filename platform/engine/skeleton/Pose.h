#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/skeleton/AnimationState.h"

namespace engine {

struct Attachment;
struct SkeletonData;

/// Where something sits on its parent bone.
struct BonePose {
    Vec2 position;
    /// Degrees, anticlockwise.
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform toParent() const;
};

struct SlotPose {
    const Attachment* attachment = nullptr;
    Color color;
};

/// Every bone and slot of a skeleton at one moment.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    /// The setup pose in the `worn` attachments, changed by whatever the animation keys.
    void sample(const SkeletonData& data, std::span<const Attachment* const> worn,
                const AnimationState::Playing& playing);
    /// Keeps `share` of this pose, and its attachments, and takes the rest from `other`.
    void fadeFrom(const Pose& other, float share);
};

}  // namespace engine
