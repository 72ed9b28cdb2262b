#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Window.h"
#include "engine/render/gl/Batch.h"
#include "engine/render/gl/GlTexture.h"

namespace engine {

/// Where quads go, the window or a texture, and the clips in force there.
///
/// Clipping to a shape takes two scratch textures, one for the shape and one for what it clips. A stencil buffer would
/// do as well, but merely having one slows every frame of software OpenGL by a tenth, and few screens clip so.
class Canvas {
public:
    Batch& batch() { return batch_; }
    float pixelsPerPoint() const { return surfaces_.back().pixelsPerPoint; }
    /// Whether any of the quad can be seen.
    bool shows(const Quad& quad) const;
    void add(const Material& material, const Quad& quad, Sampling sampling);
    /// Of the scratch textures.
    std::size_t bytes() const;

    /// Surfaces nest. Each starts cleared and unclipped.
    void beginWindow(const Viewport& viewport);
    void beginTexture(unsigned texture, PixelSize size);
    void end();

    void pushClipRect(const Rect& rect);
    void popClipRect();
    /// What is drawn between these two is not seen, but clips all that follows, until popStencil.
    void beginStencil(float alphaThreshold);
    void endStencil();
    void popStencil();

private:
    struct Surface {
        /// Zero for the window.
        unsigned framebuffer = 0;
        Viewport viewport;
        float pixelsPerPoint = 1;
        /// Of the clip rectangles, those before this one belong to outer surfaces.
        std::size_t firstClip = 0;
        /// Negative, unless a stencil's shape is drawn here; then `shapeBox` holds all of it so far.
        float alphaThreshold = -1;
        std::optional<Rect> shapeBox;

        Size size() const { return Size{viewport.size.width, viewport.size.height} * (1 / pixelsPerPoint); }
    };

    void begin(const Surface& surface);
    /// Covers the current surface pixel for pixel, under the same clips.
    void beginScratch(float alphaThreshold);
    Rect visibleRect() const;
    void applySurface();
    void applyClip();

    Batch batch_;
    std::vector<Surface> surfaces_;
    /// Each already cut to those before it.
    std::vector<Rect> clips_;
    /// Taken and given back like a stack, and kept for as long as each frame wants some.
    std::vector<std::unique_ptr<GlTexture>> scratch_;
    std::size_t scratchTaken_ = 0;
    bool scratchWanted_ = false;
};

}  // namespace engine
