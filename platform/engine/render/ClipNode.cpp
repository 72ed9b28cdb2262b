/*
 * Draws the node's contents between a matching push and pop of either a stencil or a clip
 * rectangle. A hidden node returns before the push, so the renderer's clipping state stays
 * balanced.
 */
#include "engine/render/ClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClipNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const DrawLayers::Entered entered(renderer.layers(), *this);
    const Transform toWorld = parentToWorld * toParent();
    if (stencil_) {
        renderer.pushStencil(*stencil_, toWorld, threshold_);
        visitContents(renderer, toWorld);
        renderer.popStencil();
    } else {
        renderer.pushClipRect(toWorld.apply(Rect{{}, contentSize()}));
        visitContents(renderer, toWorld);
        renderer.popClipRect();
    }
}

}  // namespace engine
