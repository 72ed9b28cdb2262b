#include "engine/render/gl/Canvas.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 corner{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {corner.x, corner.y, std::max(0.F, std::min(a.maxX(), b.maxX()) - corner.x),
            std::max(0.F, std::min(a.maxY(), b.maxY()) - corner.y)};
}

}  // namespace

Rect Canvas::visibleRect() const {
    return clips_.size() > surfaces_.back().firstClip ? clips_.back() : bounds();
}

bool Canvas::shows(const Quad& quad) const {
    const Rect visible = visibleRect();
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return right > visible.x && left < visible.maxX() && top > visible.y && bottom < visible.maxY();
}

void Canvas::beginWindow(const Viewport& viewport) {
    begin({.viewport = viewport, .pixelsPerPoint = viewport.pixelsPerPoint()}, 1);
}

void Canvas::beginTexture(unsigned texture, PixelSize size) {
    batch_.flush();
    Surface surface{.viewport = {.size = size}};
    glGenRenderbuffers(1, &surface.stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, surface.stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
    glGenFramebuffers(1, &surface.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, surface.stencilBuffer);
    begin(surface, 0);
}

void Canvas::begin(Surface surface, float clearAlpha) {
    const PixelSize pixels = surface.viewport.size;
    surface.bounds = {{}, Size{pixels.width, pixels.height} * (1 / surface.pixelsPerPoint)};
    surface.firstClip = clips_.size();
    surfaces_.push_back(surface);
    applySurface();
    glClearColor(0, 0, 0, clearAlpha);
    batch_.clearUnlessCovered();
    if (surface.viewport.hasBars) batch_.flush();
}

void Canvas::end() {
    batch_.flush();
    const Surface finished = surfaces_.back();
    surfaces_.pop_back();
    if (surfaces_.empty()) return;
    applySurface();
    glDeleteFramebuffers(1, &finished.framebuffer);
    glDeleteRenderbuffers(1, &finished.stencilBuffer);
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
    batch_.flush();
    Surface& surface = surfaces_.back();
    if (surface.stencilDepth == 0) glClear(GL_STENCIL_BUFFER_BIT);
    surface.stencil = Stencil::Adding;
    surface.alphaThreshold = alphaThreshold;
    applyStencil();
}

void Canvas::endStencil() {
    batch_.flush();
    ++surfaces_.back().stencilDepth;
    surfaces_.back().stencil = Stencil::Testing;
    applyStencil();
}

void Canvas::popStencil(const Material& material, const Quad& cover) {
    batch_.flush();
    Surface& surface = surfaces_.back();
    // The outermost shape can stay, since the next one starts by clearing the buffer.
    if (surface.stencilDepth > 1) {
        surface.stencil = Stencil::Removing;
        applyStencil();
        batch_.add(material, cover);
        batch_.flush();
    }
    --surface.stencilDepth;
    surface.stencil = Stencil::Testing;
    applyStencil();
}

void Canvas::applySurface() {
    const Surface& surface = surfaces_.back();
    const Viewport& view = surface.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(view.x, view.y, view.size.width, view.size.height);
    // A texture's first row is its top, so it is drawn into upside down.
    const float up = surface.framebuffer == 0 ? 1 : -1;
    batch_.setProjection({{2 / surface.bounds.width, 2 * up / surface.bounds.height}, {-1, -up}});
    applyClip();
    applyStencil();
}

void Canvas::applyClip() {
    const Surface& surface = surfaces_.back();
    if (clips_.size() == surface.firstClip) return glDisable(GL_SCISSOR_TEST);
    const Rect& clip = clips_.back();
    const auto pixels = [&](float points) { return static_cast<int>(std::lround(points * surface.pixelsPerPoint)); };
    const int row = surface.framebuffer == 0 ? pixels(clip.y) : surface.viewport.size.height - pixels(clip.maxY());
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.viewport.x + pixels(clip.x), surface.viewport.y + row, pixels(clip.maxX()) - pixels(clip.x),
              pixels(clip.maxY()) - pixels(clip.y));
}

void Canvas::applyStencil() {
    const Surface& surface = surfaces_.back();
    const bool painting = surface.stencil == Stencil::Testing;
    const bool adding = surface.stencil == Stencil::Adding;
    (painting && surface.stencilDepth == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
    const GLboolean colors = painting ? GL_TRUE : GL_FALSE;
    glColorMask(colors, colors, colors, colors);
    glStencilFunc(GL_EQUAL, surface.stencilDepth, 0xFF);
    const GLenum change = adding ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, painting ? GL_KEEP : change);
    batch_.setAlphaThreshold(adding ? surface.alphaThreshold : -1);
}

}  // namespace engine
