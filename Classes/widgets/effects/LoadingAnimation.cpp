/*
 * Dims the screen and loops two frame animations above the dimming, through one overlay that a
 * singleton keeps alive between uses. getInstance starts the animation only when it creates the
 * overlay. After stopProgress, a user has to call runProgress to see it again.
 */
#include "widgets/effects/LoadingAnimation.h"

#include <fmt/core.h>

#include "engine/base/Singleton.h"
#include "engine/render/FrameAnimation.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kProgressTag = 555;
constexpr int kSkullTag = 666;
constexpr int kBackLayerTag = 777;

struct SharedOverlay : Singleton<SharedOverlay> {
    Ref<LoadingAnimation> overlay;
};

// Frame files count from 1 with two digits, so "progress" with 9 frames runs from
// data_loading_progress_01.png to data_loading_progress_09.png. frameCount must be at least 1,
// because the first path is also the sprite's starting picture.
Sprite& addLoop(Node& parent, std::string_view name, int frameCount, const NodeOptions& options) {
    std::vector<std::string> paths;
    for (int frame = 1; frame <= frameCount; ++frame) {
        paths.push_back(fmt::format("ui_login_scene/data_loading_{}_{:02}.png", name, frame));
    }
    Sprite& sprite = addSprite(parent, paths.front(), options);
    sprite.runAction(act::repeatForever(animate(fileFrames(paths), 0.2F)));
    return sprite;
}

}  // namespace

Ref<LoadingAnimation> LoadingAnimation::getInstance(float scale) {
    Ref<LoadingAnimation>& overlay = SharedOverlay::getInstance().overlay;
    if (!overlay) {
        overlay = makeRef<LoadingAnimation>();
        overlay->runProgress(scale);
    }
    return overlay;
}

void LoadingAnimation::runProgress(float scale) {
    // Removes the sprites of an earlier run, which would otherwise go on looping under the new
    // ones.
    stopProgress();
    backLayer_ = addChild(ColorLayer::create({0, 0, 0, 150}), 0, kBackLayerTag);
    progress_ = &addLoop(*this, "progress", 9, {.at = kScreenCenter, .z = 3, .tag = kProgressTag, .scale = scale});
    skull_ = &addLoop(*this, "skull", 4, {.at = kScreenCenter, .z = 4, .tag = kSkullTag, .scale = scale});
    loading_ = true;
}

void LoadingAnimation::stopProgress() {
    // Before the first run and after a stop the sprite references are empty, so a needless call
    // does nothing.
    if (!progress_ || !skull_ || !backLayer_) return;
    loading_ = false;
    removeChild(progress_.get());
    removeChild(skull_.get());
    removeChild(backLayer_.get());
    progress_.reset();
    skull_.reset();
}
