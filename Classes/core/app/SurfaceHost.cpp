/*
 * Runs the game on a surface supplied from outside. surfaceCreated() must come first: it starts
 * the engine, then the renderer, then connects Host and launches GameApp. After that,
 * renderFrame() advances and draws one frame and returns false once the director has ended.
 */
#include "core/app/SurfaceHost.h"

#include <utility>

#include "core/app/GameApp.h"
#include "core/java/JavaBridge.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

SurfaceHost::SurfaceHost(EngineOptions options, HostSettings settings, std::unique_ptr<java::Activity> activity)
    : options_(std::move(options)), settings_(std::move(settings)), activity_(std::move(activity)) {}

void SurfaceHost::surfaceCreated(PixelSize size) {
    // The engine starts once; a further call changes nothing.
    if (engine_) return;
    surface_ = size;
    engine_.emplace(options_);
    Renderer::get().useCurrentContext(size);

    // The language is the activity's to tell, so the host connects once to ask and once with the answer.
    settings_.frameSize = {size.width, size.height};
    Host::getInstance().connect(settings_, activity_.get());
    // A code such as "en_US" is cut to "en", and a missing one also becomes "en".
    settings_.languageCode = JavaBridge::getLanguageCode().value_or("en").substr(0, 2);
    Host::getInstance().connect(settings_, activity_.get());
    GameApp::getInstance().launchFinished();
}

bool SurfaceHost::renderFrame() {
    engine_->step();
    Renderer::get().drawFrame();
    return !Director::get().hasEnded();
}

void SurfaceHost::pause() {
    GameApp::getInstance().enteredBackground();
}

void SurfaceHost::resume() {
    // A resume without a pause before it is ignored.
    if (Director::get().isPaused()) GameApp::getInstance().willEnterForeground();
}

Vec2 SurfaceHost::toDesign(Vec2 pixel) const {
    const Viewport view = Viewport::letterboxed(surface_);
    // Pixels count y from the top, the viewport from the bottom. On a surface 1000 high, y 200
    // becomes 800; with a viewport offset of 100 and 2 pixels per point, the result is 350.
    const Vec2 fromBottomLeft{pixel.x, static_cast<float>(surface_.height) - pixel.y};
    return (fromBottomLeft - Vec2{view.x, view.y}) / view.pixelsPerPoint();
}
