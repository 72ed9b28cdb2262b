#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/FrameAnimation.h"
#include "engine/skeleton/Pose.h"

namespace engine {

/// A picture that a slot can show.
struct Attachment {
    std::string name;
    /// Without a texture it shows nothing.
    SpriteFrame picture;
    Size size;
    /// From its centre.
    Transform toBone;
    Color color;
};

struct BoneData {
    /// The index of an earlier bone; none for a root.
    std::optional<std::size_t> parent;
    BonePose setup;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    SlotPose setup;
    Blend blend = Blend::Normal;
    std::map<std::string, Attachment, std::less<>> attachments;

    const Attachment* findAttachment(std::string_view attachment) const {
        const auto found = attachments.find(attachment);
        return found == attachments.end() ? nullptr : &found->second;
    }
};

/// The way from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    Vec2 firstHandle;
    Vec2 secondHandle;

    /// How far the value has come when `share` of the time has passed.
    float apply(float share) const;
};

template <class Value>
struct Key {
    float time = 0;
    Value value{};
    Curve curve;
};

/// In order of time.
template <class Value>
using Keys = std::vector<Key<Value>>;

struct BoneKeys {
    std::size_t bone = 0;
    Keys<float> rotate;
    Keys<Vec2> translate;
    Keys<Vec2> scale;
};

struct SlotKeys {
    std::size_t slot = 0;
    Keys<const Attachment*> attachment;
    Keys<Color> color;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
};

/// All that a skeleton's files say. Its parts point at each other, so it stays where it was read into.
struct SkeletonData {
    std::string path;
    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    std::map<std::string, Animation, std::less<>> animations;

    std::optional<std::size_t> findSlot(std::string_view name) const;
};

}  // namespace engine
