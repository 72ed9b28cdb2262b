#pragma once

#include <memory>
#include <optional>

#include "core/app/Host.h"
#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "java/Activity.h"

/// Runs the game on a surface that someone else owns, as the Java renderer does: that side makes the OpenGL context,
/// keeps the pace and swaps the buffers.
class SurfaceHost {
public:
    SurfaceHost(engine::EngineOptions options, HostSettings settings, std::unique_ptr<java::Activity> activity);

    /// The first surface launches the game; a later one changes nothing.
    void surfaceCreated(engine::PixelSize size);
    /// Whether the game goes on.
    bool renderFrame();
    static void pause();
    static void resume();
    /// From pixels counted from the surface's top left corner.
    engine::Vec2 toDesign(engine::Vec2 pixel) const;

private:
    engine::EngineOptions options_;
    HostSettings settings_;
    engine::PixelSize surface_;
    std::unique_ptr<java::Activity> activity_;
    std::optional<engine::Engine> engine_;
};
