/*
 * Turns the drawing calls of nodes into coloured, textured quads for a canvas, and has a texture
 * store hold the pictures that they use. A frame first makes sure of a context, creates the device
 * on first use and lets the store collect, then runs the drawing between beginWindow and end. The
 * drawing calls go through place(), which uploads a texture that has no current placement. They
 * need the device, so they belong inside a frame.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/Canvas.h"
#include "engine/render/gl/TextureStore.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// With premultiplied blending, alpha says how much of the background is removed, so zero alpha
// makes the colour purely add to it. A red of 200 at alpha 128 becomes 100 in either mode.
Color vertexColor(Color color, Blend blend) {
    Color result = premultiplied(color);
    if (blend == Blend::Additive) result.a = 0;
    return result;
}

/// Bottom left, bottom right, top left, top right.
Quad corners(const Rect& rect, const Transform& toWorld, Color color) {
    return {{{toWorld.apply(rect.origin()), {}, color},
             {toWorld.apply(Vec2{rect.maxX(), rect.y}), {}, color},
             {toWorld.apply(Vec2{rect.x, rect.maxY()}), {}, color},
             {toWorld.apply(Vec2{rect.maxX(), rect.maxY()}), {}, color}}};
}

// Texture rows count downwards while the node's y axis points up, so the bottom corners of the
// quad take the lower edge of the source, maxY.
void mapOnto(Quad& quad, const Region& region, const Rect& source) {
    quad[0].coordinates = region.coordinates({source.x, source.maxY()});
    quad[1].coordinates = region.coordinates({source.maxX(), source.maxY()});
    quad[2].coordinates = region.coordinates(source.origin());
    quad[3].coordinates = region.coordinates({source.maxX(), source.y});
}

/// Whether each pixel of `source` lands squarely on one of the surface, so that smoothing would change nothing.
bool isPixelForPixel(const Quad& quad, const Rect& source, float pixelsPerPoint) {
    constexpr float kTolerance = 1.F / 512;
    const auto isZero = [](float value) { return std::abs(value) < kTolerance; };
    const auto isWhole = [&](float value) { return isZero(value - std::round(value)); };
    // The quad may be mirrored, since the lengths are compared without sign, but a quarter turn
    // fails because `across` then has a y part. The corner is the bottom left one, which is why it
    // is paired with source.maxY().
    const Vec2 corner = quad[0].position * pixelsPerPoint;
    const Vec2 across = quad[1].position * pixelsPerPoint - corner;
    const Vec2 up = quad[2].position * pixelsPerPoint - corner;
    return isZero(std::abs(across.x) - source.width) && isZero(std::abs(up.y) - source.height) && isZero(across.y) &&
           isZero(up.x) && isWhole(corner.x) && isWhole(corner.y) && isWhole(source.x) && isWhole(source.maxY());
}

/// The texture coordinates that a whole picture spans.
Vec2 extent(const Region& region, Size size) {
    return {size.width * region.pixel.x, size.height * region.pixel.y};
}

}  // namespace

/// Everything that needs the OpenGL context.
struct Renderer::Device {
    TextureStore store;
    Canvas canvas;
    /// Plain colour is a tinted picture like any other, so that it does not break a batch.
    Ref<Texture> white = makeRef<Texture>(Image({1, 1}, kWhite));
    // Counted up as each frame starts, and stamped on the regions that the frame uses.
    std::uint64_t frame = 0;
    Weak<Scene> scene;
};

// Defined here, where Device is a complete type, because the unique_ptr to it cannot be destroyed
// without one.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Window& Renderer::openWindow(const WindowOptions& options) {
    assert(!window_ && "there is only one window");
    window_ = std::make_unique<Window>(options);
    if (!options.offscreen) TextureCache::get().decodeAhead();
    return *window_;
}

void Renderer::useCurrentContext(PixelSize surface) {
    // From now on viewport() answers with this and does not ask a window, so frame() opens none.
    hostViewport_ = Viewport::letterboxed(surface);
    TextureCache::get().decodeAhead();
}

template <class Draw>
void Renderer::frame(const Draw& draw) {
    // The window has to come before the device, whose members need a current OpenGL context when
    // they are made.
    if (!window_ && !hostViewport_) openWindow({.offscreen = true});
    if (!device_) device_ = std::make_unique<Device>();
    // The store gets the number of the previous frame, and the new one is used for stamping. The
    // first frame passes 0 and stamps 1; the second passes 1, which matches whatever the first one
    // drew.
    device_->store.collect(device_->frame++);
    device_->canvas.batch().resetDrawCalls();
    device_->canvas.beginWindow(viewport());
    draw();
    device_->canvas.end();
}

void Renderer::drawFrame() {
    frame([this] {
        // Better now, when nearly every picture is new anyway, than by an overflow in the middle of a battle.
        if (Scene* scene = Director::get().runningScene(); scene != device_->scene.get()) {
            device_->scene = scene;
            device_->store.makeRoom();
        }
        Director::get().draw(*this);
    });
}

void Renderer::drawFrame(Node& root) {
    frame([&] { drawTree(root); });
}

void Renderer::drawTree(Node& root) {
    layers_.walk(root, [this](Node& node) { node.visit(*this, {}); });
}

Image Renderer::capture() const {
    if (!device_) return {};
    const Viewport view = viewport();
    const auto [width, height] = view.size;
    Image image(view.size, kBlack);
    // OpenGL delivers the bottom row first, so the loop below swaps rows to put the top first.
    // With five rows, 0 and 1 change places with 4 and 3, and the middle one stays.
    glReadPixels(view.x, view.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row + 1), &image.at(0, height - 1 - row));
    }
    // Blending leaves arbitrary alpha in the surface, which would make parts of the saved picture
    // translucent.
    for (Color& pixel : image.pixels) pixel.a = 255;
    return image;
}

bool Renderer::saveScreenshot(const std::filesystem::path& file) {
    drawFrame();
    const bool saved = capture().savePng(file);
    if (!saved) log("Cannot write the screenshot {}", file.string());
    return saved;
}

int Renderer::drawCalls() const {
    return device_ ? device_->canvas.batch().drawCalls() : 0;
}

std::size_t Renderer::textureBytes() const {
    return device_ ? device_->store.bytes() + device_->canvas.bytes() : 0;
}

// Uploads the texture on first use and again after an eviction. A texture with content is then
// drawn into its new space, which can lead back here for the textures that the content uses, so
// this happens in the middle of drawing to another target.
const Region& Renderer::place(Texture& texture) {
    if (!texture.placement_ || texture.placement_->evicted) {
        texture.placement_ = device_->store.upload(texture);
        if (Node* content = texture.content()) {
            device_->canvas.beginTexture(texture.placement_->texture, texture.size_);
            drawTree(*content);
            device_->canvas.end();
        }
    }
    // Marks the region as used in this frame, also when it was already in place.
    texture.placement_->lastFrame = device_->frame;
    return *texture.placement_;
}

void Renderer::drawTexture(Texture& texture, const Rect& source, const Rect& target, const Transform& toWorld,
                           Color color, Blend blend) {
    // The extents are compared with zero only, since negative ones are valid and mirror the
    // picture.
    if (color.a == 0 || target.width == 0 || target.height == 0 || texture.isEmpty()) return;
    Quad quad = corners(target, toWorld, vertexColor(color, blend));
    // This comes before place(), so a picture that the canvas does not show is neither decoded nor
    // uploaded.
    if (!device_->canvas.shows(quad)) return;
    const Region& region = place(texture);
    mapOnto(quad, region, source);
    // A single pixel has nothing to smooth, and sampling around it could mix in its neighbours on
    // the page when it is stretched.
    const bool nearest =
        !texture.smooth_ || texture.size_.area() == 1 || isPixelForPixel(quad, source, pixelsPerPoint());
    // An opaque picture counts as opaque only under a full alpha. An additive colour has alpha 0
    // here and so never does.
    device_->canvas.add({region.texture, region.opaque && quad[0].color.a == 255}, quad,
                        nearest ? Sampling::Nearest : Sampling::Smooth);
}

void Renderer::fillRect(const Rect& target, const Transform& toWorld, Color color) {
    drawTexture(*device_->white, device_->white->bounds(), target, toWorld, color);
}

void Renderer::drawCustom(const CustomDraw& strip, const Transform& toWorld) {
    const bool masked = strip.shader == shader::kMaskedTexture;
    if (!masked && strip.shader != shader::kTintedTexture) return log("No shader is named {}", strip.shader);
    const auto isBlank = [](const Texture* texture) { return texture == nullptr || texture->isEmpty(); };
    if (isBlank(strip.texture) || (masked && isBlank(strip.mask))) return;

    const Region& region = place(*strip.texture);
    const Size size = strip.texture->size();
    Material material{.texture = region.texture};
    if (masked) {
        const Region& mask = place(*strip.mask);
        const Vec2 from = extent(region, size);
        const Vec2 to = extent(mask, strip.mask->size());
        const Vec2 scale{to.x / from.x, to.y / from.y};
        material.mask = mask.texture;
        // Carries a texture coordinate over to the same relative point of the mask, as the two lie
        // at different places. If the texture starts at 0.5 and spans 0.25, and the mask starts at
        // 0 and spans 0.5, the scale is 2 and the offset -1, so the far edge 0.75 maps to 0.5.
        material.toMask = {scale, mask.origin - Vec2{region.origin.x * scale.x, region.origin.y * scale.y}};
    }

    // The shorter list decides, so that no vertex lacks a position or a coordinate.
    const std::size_t count = std::min(strip.positions.size(), strip.textureCoordinates.size());
    const Color color = vertexColor(strip.color, strip.blend);
    const auto vertex = [&](std::size_t index) {
        // A share of the whole picture, multiplied by its size to get the pixels that the region
        // expects.
        const Vec2 share = strip.textureCoordinates[index];
        return Vertex{toWorld.apply(strip.positions[index]),
                      region.coordinates({share.x * size.width, share.y * size.height}), color};
    };
    for (std::size_t at = 0; at + 2 < count; at += 2) {
        // Each quad takes four vertices of the strip and shares its last two with the next. Five
        // vertices give 0 to 3, then 2, 3, 4 and 4 again, whose second triangle has no area. Fewer
        // than three draw nothing.
        device_->canvas.add(material, {vertex(at), vertex(at + 1), vertex(at + 2), vertex(std::min(at + 3, count - 1))},
                            strip.texture->smooth_ ? Sampling::Smooth : Sampling::Nearest);
    }
}

void Renderer::pushClipRect(const Rect& worldRect) {
    device_->canvas.pushClipRect(worldRect);
}

void Renderer::popClipRect() {
    device_->canvas.popClipRect();
}

// The stencil's own drawing goes between beginStencil and endStencil. What it masks is drawn after
// this returns, until the matching popStencil.
void Renderer::pushStencil(Node& stencil, const Transform& parentToWorld, float alphaThreshold) {
    device_->canvas.beginStencil(alphaThreshold);
    // Lives until the function returns, so it covers the whole visit of the stencil.
    const DrawLayers::Everywhere everywhere(layers_);
    stencil.visit(*this, parentToWorld);
    device_->canvas.endStencil();
}

void Renderer::popStencil() {
    device_->canvas.popStencil();
}

float Renderer::pixelsPerPoint() const {
    return device_->canvas.pixelsPerPoint();
}

}  // namespace engine
