/*
 * Opens an SDL window with an OpenGL ES 2 context and fits the design screen into it. The
 * constructor starts SDL's video, picks a size and a place, then creates the window and its
 * context; when a step after the start of video fails, it cleans up with the same close() that the
 * destructor runs. Viewport::letterboxed decides where the screen lies for the opening size, the
 * drawing and the mouse alike, so the three agree.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr PixelSize kFullSize{static_cast<int>(kScreenSize.width), static_cast<int>(kScreenSize.height)};
/// Leaves room for the title bar.
constexpr int kPercentOfDisplay = 92;
constexpr int kGapBetweenWindows = 16;

PixelSize sizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kFullSize;
    const PixelSize room{std::min(usable.w, kFullSize.width),
                         std::min(usable.h * kPercentOfDisplay / 100, kFullSize.height)};
    return Viewport::letterboxed(room).size;
}

int leftEdgeFor(int place, int width) {
    SDL_Rect usable{};
    if (place == 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) return SDL_WINDOWPOS_CENTERED;
    // Odd places step right and even ones left: 1, 2, 3, 4 become 1, -1, 2, -2. With 1920 usable
    // units and a width of 480 the slack is 1440, so place 1 lands at 720 + 496 = 1216, and place
    // 3, at 1712, is held at 1440.
    const int steps = place % 2 == 1 ? (place + 1) / 2 : -place / 2;
    const int slack = std::max(usable.w - width, 0);
    return usable.x + std::clamp(slack / 2 + steps * (width + kGapBetweenWindows), 0, slack);
}

/// With no display SDL takes this driver unasked, and the game would run for ever where nobody can see it.
bool fellBackToOffscreen() {
    // SDL_GetHint also reports the environment variable, so a driver chosen there is respected.
    // Needs video to be running, since SDL names no driver before.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

}  // namespace

Viewport Viewport::letterboxed(PixelSize window) {
    const int height = std::max(1, std::min(window.height, window.width * kFullSize.height / kFullSize.width));
    // Rounds up, which still fits because the height was rounded down. For a design of 2 by 3 in a
    // window of 100 by 100, the height is 100, the width 202 / 3 = 67, and x is 16.
    const int width = (height * kFullSize.width + kFullSize.height - 1) / kFullSize.height;
    return {
        (window.width - width) / 2, (window.height - height) / 2, {width, height}, window != PixelSize{width, height}};
}

Window::Window(const WindowOptions& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn an interrupt into an event that nobody polls for.
    if (options.offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
    }
    if (fellBackToOffscreen()) {
        close();
        throw std::runtime_error("cannot open the display: start the game from a desktop, or set DISPLAY");
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const PixelSize size = options.offscreen ? kFullSize : sizeForDisplay();
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), leftEdgeFor(options.place, size.width), SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, flags | SDL_WINDOW_OPENGL);
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        // Copied before close(), whose own SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error(fmt::format("cannot open a window with OpenGL ES 2: {}", reason));
    }
    SDL_SetWindowMinimumSize(window_, kFullSize.width / 4, kFullSize.height / 4);
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    close();
}

void Window::close() {
    // The context goes before the window it was made for. Both may be null here, when the
    // constructor gives up early.
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Viewport Window::viewport() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return Viewport::letterboxed(size);
}

Vec2 Window::toDesign(int x, int y) const {
    // The mouse counts in the window's units, which on a dense display are not pixels.
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    const Viewport view = Viewport::letterboxed(size);
    // The mouse counts down from the top edge, the design up from the bottom one.
    return Vec2{x - view.x, size.height - y - view.y} / view.pixelsPerPoint();
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
