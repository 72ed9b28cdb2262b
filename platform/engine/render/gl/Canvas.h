#pragma once

#include <vector>

#include "engine/render/Window.h"
#include "engine/render/gl/Batch.h"

namespace engine {

/// Where quads go, the window or a texture, and the clips in force there.
class Canvas {
public:
    Batch& batch() { return batch_; }
    float pixelsPerPoint() const { return surfaces_.back().pixelsPerPoint; }
    /// Whether any of the quad can be seen.
    bool shows(const Quad& quad) const;

    /// Surfaces nest. Each starts cleared and unclipped.
    void beginWindow(const Viewport& viewport);
    void beginTexture(unsigned texture, PixelSize size);
    void end();

    void pushClipRect(const Rect& rect);
    void popClipRect();
    /// What is drawn between these two is not seen, but clips all that follows, until popStencil.
    void beginStencil(float alphaThreshold);
    void endStencil();
    /// `cover` hides the whole surface; with it the inner shape is rubbed out.
    void popStencil(const Material& material, const Quad& cover);
    /// In world points.
    Rect bounds() const { return surfaces_.back().bounds; }

private:
    enum class Stencil { Testing, Adding, Removing };
    struct Surface {
        /// Both zero for the window.
        unsigned framebuffer = 0;
        unsigned stencilBuffer = 0;
        Viewport viewport;
        float pixelsPerPoint = 1;
        Rect bounds;
        /// Of the clip rectangles, those before this one belong to outer surfaces.
        std::size_t firstClip = 0;
        /// Pixels show where the stencil buffer holds this count of nested shapes.
        int stencilDepth = 0;
        Stencil stencil = Stencil::Testing;
        float alphaThreshold = 0;
    };

    void begin(Surface surface, float clearAlpha);
    Rect visibleRect() const;
    void applySurface();
    void applyClip();
    void applyStencil();

    Batch batch_;
    std::vector<Surface> surfaces_;
    /// Each already cut to those before it.
    std::vector<Rect> clips_;
};

}  // namespace engine
