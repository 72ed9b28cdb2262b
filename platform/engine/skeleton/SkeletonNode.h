#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/OnAnimationListener.h"
#include "engine/skeleton/Pose.h"

namespace engine {

/// An animated skeleton with one track, its root at the node's position. It has no size. An unknown animation or
/// attachment is logged as missing and changes nothing. SkeletonReader.h describes the files.
class SkeletonNode : public Node {
public:
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);
    /// Null, and logged, when a file is missing or malformed. The files are read once and shared.
    static Ref<SkeletonNode> create(std::string_view jsonPath, std::string_view atlasPath);

    /// One listener, or none, hears all skeletons: the last call wins.
    static void setOnAnimationListener(OnAnimationListener* listener);

    /// Plays it from its start, and drops the queue.
    void setAnimation(std::string_view name, bool loop);
    /// Queues it for when the one before has played `delay` seconds. A delay of zero or less counts from that one's
    /// end, less the mix between them.
    void addAnimation(std::string_view name, bool loop, float delay = 0);
    void clearAnimation() { state_.clear(); }
    void setMix(std::string_view from, std::string_view to, float seconds);
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    /// Of the animation only, not of the node's actions.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    bool hasAttachment(std::string_view slot, std::string_view name) const;
    /// What the slot shows from now on, except while an animation keys it.
    void setAttachment(std::string_view slot, std::string_view name);
    /// The name of the slot's attachment, animation aside; empty when it has none.
    std::string_view attachment(std::string_view slot) const;

    void update(float seconds) override { state_.update(seconds * timeScale_); }
    NodeDescription describe() const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    const Animation* findAnimation(std::string_view name) const;

    std::shared_ptr<const SkeletonData> data_;
    AnimationState state_;
    /// By slot.
    std::vector<const Attachment*> worn_;
    Pose pose_;
    Pose fadingPose_;
    std::vector<Transform> boneToWorld_;
    float timeScale_ = 1;
};

}  // namespace engine
