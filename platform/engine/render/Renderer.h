#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/base/Service.h"
#include "engine/render/Blend.h"
#include "engine/render/Placement.h"
#include "engine/render/Window.h"
#include "engine/scene/DrawLayers.h"

namespace engine {

class Node;
class Texture;

/// The names of the shaders of a custom draw.
namespace shader {
/// The texture times the colour.
inline constexpr std::string_view kTintedTexture = "ShaderPositionTexture_uColor";
/// The same, times the alpha of the mask.
inline constexpr std::string_view kMaskedTexture = "ShaderPositionTextureColor_SwitchMask";
}  // namespace shader

/// A triangle strip in a node's own space. Texture coordinates run from (0, 0) at the top left of the texture, and of
/// the mask, to (1, 1).
struct CustomDraw {
    std::string_view shader = shader::kTintedTexture;
    Texture* texture = nullptr;
    Texture* mask = nullptr;
    std::span<const Vec2> positions;
    std::span<const Vec2> textureCoordinates;
    Color color;
    Blend blend = Blend::Normal;
};

/// Draws frames, merging neighbours that share an atlas page into one draw call. Nothing touches OpenGL before the
/// first frame, so a game that is only stepped needs no context.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    // For the host.

    /// At most once, before the first frame; without it frames go to an offscreen window. Throws as Window does.
    Window& openWindow(const WindowOptions& options);
    /// In place of a window: frames go to the context that the host keeps current, on a surface of that size.
    void useCurrentContext(PixelSize surface);
    /// Draws what the Director shows, or only `root`. A host then calls Window::present.
    void drawFrame();
    void drawFrame(Node& root);
    /// The frame just drawn, without the bars.
    Image capture() const;
    /// Draws a frame and writes it as a PNG; false, and logged, when the file cannot be written.
    bool saveScreenshot(const std::filesystem::path& file);
    /// Of the last frame.
    int drawCalls() const;
    /// Held on the graphics card.
    std::size_t textureBytes() const;

    // For nodes, while a frame is drawn. Colours are not premultiplied.

    /// Draws a tree that has no parent, layer by layer.
    void drawTree(Node& root);
    DrawLayers& layers() { return layers_; }

    /// Stretches `source`, in pixels from the texture's top left, over `target`. A negative extent mirrors.
    void drawTexture(Texture& texture, const Rect& source, const Rect& target, const Transform& toWorld, Color color,
                     Blend blend = Blend::Normal);
    void fillRect(const Rect& target, const Transform& toWorld, Color color);
    /// An unknown shader is logged and draws nothing.
    void drawCustom(const CustomDraw& strip, const Transform& toWorld);

    /// Clips nest: what shows is inside all of them.
    void pushClipRect(const Rect& worldRect);
    void popClipRect();
    void pushStencil(Node& stencil, const Transform& parentToWorld, float alphaThreshold);
    void popStencil();

    /// Of the surface being drawn to, for what must be sharp.
    float pixelsPerPoint() const;

private:
    struct Device;

    template <class Draw>
    void frame(const Draw& draw);
    const Region& place(Texture& texture);
    Viewport viewport() const { return hostViewport_ ? *hostViewport_ : window_->viewport(); }

    std::unique_ptr<Window> window_;
    std::optional<Viewport> hostViewport_;
    std::unique_ptr<Device> device_;
    DrawLayers layers_;
};

}  // namespace engine
