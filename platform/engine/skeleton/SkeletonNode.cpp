/*
 * Plays a skeleton's animations on a node and draws the result. The shared data is read-only; the
 * node's own state is the track, the attachment worn by each slot, and buffers for poses and bone
 * transforms. update moves only the track on, and draw samples the pose, fades it, places the
 * bones and draws the slots.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace engine {

// The data must not be null. The track and worn_ hold plain pointers into it, which stay valid
// because the node shares its ownership.
SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), boneToWorld_(data_->bones.size()) {
    for (const SlotData& slot : data_->slots) worn_.push_back(slot.setup.attachment);
    scheduleUpdate();
}

Ref<SkeletonNode> SkeletonNode::create(std::string_view jsonPath, std::string_view atlasPath) {
    auto data = SkeletonLibrary::get().skeleton(jsonPath, atlasPath);
    return data ? makeRef<SkeletonNode>(std::move(data)) : nullptr;
}

void SkeletonNode::setOnAnimationListener(OnAnimationListener* listener) {
    SkeletonLibrary::get().onAnimationListener = listener;
}

const Animation* SkeletonNode::findAnimation(std::string_view name) const {
    if (const auto found = data_->animations.find(name); found != data_->animations.end()) return &found->second;
    logMissing(Missing::Animation, name);
    return nullptr;
}

void SkeletonNode::setAnimation(std::string_view name, bool loop) {
    if (const Animation* animation = findAnimation(name)) state_.set(*animation, loop);
}

void SkeletonNode::addAnimation(std::string_view name, bool loop, float delay) {
    if (const Animation* animation = findAnimation(name)) state_.add(*animation, loop, delay);
}

void SkeletonNode::setMix(std::string_view from, std::string_view to, float seconds) {
    // Both names are looked up before the test, so each unknown one is logged.
    const Animation* first = findAnimation(from);
    const Animation* second = findAnimation(to);
    if (first != nullptr && second != nullptr) state_.setMix(*first, *second, seconds);
}

bool SkeletonNode::hasAttachment(std::string_view slot, std::string_view name) const {
    const auto index = data_->findSlot(slot);
    return index && data_->slots[*index].findAttachment(name) != nullptr;
}

void SkeletonNode::setAttachment(std::string_view slot, std::string_view name) {
    const auto index = data_->findSlot(slot);
    const Attachment* found = index ? data_->slots[*index].findAttachment(name) : nullptr;
    // An unknown slot ends here too, and is logged under the attachment's name.
    if (found == nullptr) return logMissing(Missing::Attachment, name);
    worn_[*index] = found;
}

std::string_view SkeletonNode::attachment(std::string_view slot) const {
    const auto index = data_->findSlot(slot);
    return index && worn_[*index] != nullptr ? worn_[*index]->name : std::string_view();
}

NodeDescription SkeletonNode::describe() const {
    return {.image = data_->path};
}

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld) {
    // Only drawing needs the pose, so frames that are merely stepped cost nothing.
    pose_.sample(*data_, worn_, state_.current());
    // Below 1 only while a previous animation is still fading out, so the second sampling is
    // skipped at other times.
    if (state_.mix() < 1) {
        fadingPose_.sample(*data_, worn_, state_.previous());
        pose_.fadeFrom(fadingPose_, state_.mix());
    }
    // A parent comes earlier in the list than its children, so its transform is already this
    // frame's.
    for (std::size_t index = 0; index < boneToWorld_.size(); ++index) {
        const auto parent = data_->bones[index].parent;
        boneToWorld_[index] = (parent ? boneToWorld_[*parent] : toWorld) * pose_.bones[index].toParent();
    }

    const Color tint = displayedColor();
    for (std::size_t index = 0; index < pose_.slots.size(); ++index) {
        const auto [shown, color] = pose_.slots[index];
        if (shown == nullptr || !shown->picture.texture) continue;
        const SlotData& slot = data_->slots[index];
        // The picture is centred on its own origin, so a size of 40 by 20 starts at (-20, -10).
        // Its transform leads to the bone and the bone's to the world, and the colours of
        // attachment, slot and node are combined.
        renderer.drawTexture(*shown->picture.texture, shown->picture.rect, {-shown->size.center(), shown->size},
                             boneToWorld_[slot.bone] * shown->toBone, tinted(tinted(shown->color, color), tint),
                             slot.blend);
    }
}

}  // namespace engine
