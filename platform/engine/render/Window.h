#pragma once

#include <string>

#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    /// Needs no display, and has one pixel to a design point.
    bool offscreen = false;
    /// 0 is the middle of the display; further windows stand beside it, to the right and the left in turn.
    int place = 0;
};

/// Where the design screen lies in a window: as large as fits, and centred. In pixels.
struct Viewport {
    int x = 0;
    int y = 0;
    PixelSize size;
    /// Whether the window reaches beyond it.
    bool hasBars = false;

    static Viewport letterboxed(PixelSize window);
    float pixelsPerPoint() const { return static_cast<float>(size.height) / kScreenSize.height; }
};

/// A resizable SDL window that opens at a size that fits the display, with a current OpenGL ES 2 context.
/// The host polls SDL's events itself.
class Window {
public:
    /// Throws std::runtime_error, with a line fit to show, when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    Viewport viewport() const;
    /// The design point under a position of the mouse; outside the screen on the bars.
    Vec2 toDesign(int x, int y) const;
    /// Shows the frame just drawn. It does not wait for the display: the host sets the pace.
    void present();

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
