/*
 * Directs quads to a stack of surfaces, the window or textures, and keeps the clips that apply on
 * each. Beginning or ending a surface and changing a clip first flush the batch, because waiting
 * quads belong to the state in which they were added. A stencil runs through three steps: its
 * shape goes into one scratch texture, the clipped content into a second, and popStencil lays the
 * second over the surface below with the first as mask.
 */
#include "engine/render/gl/Canvas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Rect overlap(const Rect& a, const Rect& b) {
    // Rects that do not meet give a size of zero, never a negative one, which glScissor would
    // reject: 0 to 10 and 20 to 30 give 20 with a width of 0.
    const Vec2 corner{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {corner.x, corner.y, std::max(0.F, std::min(a.maxX(), b.maxX()) - corner.x),
            std::max(0.F, std::min(a.maxY(), b.maxY()) - corner.y)};
}

Rect span(const Rect& a, const Rect& b) {
    const Vec2 corner{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {corner.x, corner.y, std::max(a.maxX(), b.maxX()) - corner.x, std::max(a.maxY(), b.maxY()) - corner.y};
}

Rect boxOf(const Quad& quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {left, bottom, right - left, top - bottom};
}

GLuint framebufferOn(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The framebuffer is left bound and belongs to the caller; end() deletes it with its surface.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return framebuffer;
}

}  // namespace

Rect Canvas::visibleRect() const {
    return clips_.size() > surfaces_.back().firstClip ? clips_.back() : Rect{{}, surfaces_.back().size()};
}

bool Canvas::shows(const Quad& quad) const {
    const Rect visible = visibleRect();
    const Rect box = boxOf(quad);
    // Tests the bounding box, so a turned quad may pass although only its box reaches in. Merely
    // touching an edge does not count.
    return box.maxX() > visible.x && box.x < visible.maxX() && box.maxY() > visible.y && box.y < visible.maxY();
}

void Canvas::add(const Material& material, const Quad& quad, Sampling sampling) {
    if (Surface& surface = surfaces_.back(); surface.alphaThreshold >= 0) {
        const Rect box = boxOf(quad);
        surface.shapeBox = span(surface.shapeBox.value_or(box), box);
    }
    batch_.add(material, quad, sampling);
}

std::size_t Canvas::bytes() const {
    std::size_t bytes = 0;
    for (const auto& texture : scratch_) bytes += texture->bytes();
    return bytes;
}

void Canvas::beginWindow(const Viewport& viewport) {
    // The flag tells whether a scratch was begun since the last window frame. After a frame
    // without any, the textures are freed here.
    if (!std::exchange(scratchWanted_, false)) scratch_.clear();
    begin({.viewport = viewport, .pixelsPerPoint = viewport.pixelsPerPoint()});
}

void Canvas::beginTexture(unsigned texture, PixelSize size) {
    // Also carries out a clear still due below, before begin() changes the clear colour and the
    // target.
    batch_.flush();
    // Starting at the present end of the clips hides the outer ones from this surface.
    begin({.framebuffer = framebufferOn(texture), .viewport = {.size = size}, .firstClip = clips_.size()});
}

void Canvas::beginScratch(float alphaThreshold) {
    batch_.flush();
    const Surface& below = surfaces_.back();
    const PixelSize size = below.viewport.size;
    if (scratchTaken_ == scratch_.size()) scratch_.emplace_back();
    std::unique_ptr<GlTexture>& texture = scratch_[scratchTaken_++];
    // A scratch is replaced when the surface it must cover has changed size, as after a resize of
    // the window.
    if (!texture || texture->size() != size) texture = std::make_unique<GlTexture>(size);
    scratchWanted_ = true;
    begin({.framebuffer = framebufferOn(texture->id()),
           .viewport = {.size = size},
           .pixelsPerPoint = below.pixelsPerPoint,
           .firstClip = below.firstClip,
           .alphaThreshold = alphaThreshold});
}

void Canvas::begin(const Surface& surface) {
    surfaces_.push_back(surface);
    applySurface();
    glClearColor(0, 0, 0, surface.framebuffer == 0 ? 1 : 0);
    batch_.clearUnlessCovered();
    // A quad that covers the viewport would cancel the clear but leave the bars unpainted, so with
    // bars the clear is done at once.
    if (surface.viewport.hasBars) batch_.flush();
}

void Canvas::end() {
    batch_.flush();
    const GLuint finished = surfaces_.back().framebuffer;
    surfaces_.pop_back();
    if (surfaces_.empty()) return;
    // Binds the surface below first, so that the framebuffer deleted next is no longer in use.
    applySurface();
    glDeleteFramebuffers(1, &finished);
}

void Canvas::pushClipRect(const Rect& rect) {
    batch_.flush();
    clips_.push_back(overlap(visibleRect(), rect));
    applyClip();
}

void Canvas::popClipRect() {
    batch_.flush();
    clips_.pop_back();
    applyClip();
}

void Canvas::beginStencil(float alphaThreshold) {
    // A negative threshold would turn the silhouette off, and with it the record of the shape's
    // box.
    beginScratch(std::max(alphaThreshold, 0.F));
}

void Canvas::endStencil() {
    // Read before end() drops the surface. A shape with nothing in it leaves an empty box, which
    // clips everything away.
    const Rect shapeBox = surfaces_.back().shapeBox.value_or(Rect{});
    end();
    pushClipRect(shapeBox);
    beginScratch(-1);
}

void Canvas::popStencil() {
    end();
    // Given back in reverse: the content was taken last. Both textures stay in scratch_, so they
    // can still be drawn from.
    const GlTexture& clipped = *scratch_[--scratchTaken_];
    const GlTexture& shape = *scratch_[--scratchTaken_];
    const auto [width, height] = surfaces_.back().size();
    add({.texture = clipped.id(), .mask = shape.id()},
        {{{{0, 0}, {0, 1}, kWhite},
          {{width, 0}, {1, 1}, kWhite},
          {{0, height}, {0, 0}, kWhite},
          {{width, height}, {1, 0}, kWhite}}},
        Sampling::Nearest);
    // Its flush draws the quad above while the shape's box still clips. Outside that box the
    // scratch textures may hold old pixels, since their clears were clipped too.
    popClipRect();
}

void Canvas::applySurface() {
    const Surface& surface = surfaces_.back();
    const Viewport& view = surface.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(view.x, view.y, view.size.width, view.size.height);
    // A texture's first row is its top, so it is drawn into upside down.
    const float up = surface.framebuffer == 0 ? 1 : -1;
    // In the window, heights from 0 to the top map to -1 to 1; in a texture they map to 1 to -1.
    batch_.setProjection({{2 / surface.size().width, 2 * up / surface.size().height}, {-1, -up}});
    batch_.setAlphaThreshold(surface.alphaThreshold);
    applyClip();
}

void Canvas::applyClip() {
    const Surface& surface = surfaces_.back();
    if (clips_.size() == surface.firstClip) return glDisable(GL_SCISSOR_TEST);
    const Rect& clip = clips_.back();
    const auto pixels = [&](float points) { return static_cast<int>(std::lround(points * surface.pixelsPerPoint)); };
    const int row = surface.framebuffer == 0 ? pixels(clip.y) : surface.viewport.size.height - pixels(clip.maxY());
    glEnable(GL_SCISSOR_TEST);
    // Rounds edges rather than sizes, so adjoining clips meet. At 1.5 pixels to a point, 0 to 1
    // and 1 to 2 become pixels 0 to 2 and 2 to 3.
    glScissor(surface.viewport.x + pixels(clip.x), surface.viewport.y + row, pixels(clip.maxX()) - pixels(clip.x),
              pixels(clip.maxY()) - pixels(clip.y));
}

}  // namespace engine
