#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside its own rectangle, or inside the shape of a stencil.
class ClipNode : public Node {
public:
    explicit ClipNode(Size size) { setContentSize(size); }
    /// The stencil is placed like a child but never seen; its shape is where its alpha exceeds the threshold.
    /// With a null stencil nothing shows.
    ClipNode(Ref<Node> stencil, float alphaThreshold) : stencil_(std::move(stencil)), threshold_(alphaThreshold) {}
    static Ref<ClipNode> create(Size size) { return makeRef<ClipNode>(size); }
    static Ref<ClipNode> create(Ref<Node> stencil, float alphaThreshold = 0.5F) {
        return makeRef<ClipNode>(std::move(stencil), alphaThreshold);
    }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    bool clipsChildren() const override { return !stencil_; }

private:
    Ref<Node> stencil_;
    float threshold_ = 0;
};

}  // namespace engine
