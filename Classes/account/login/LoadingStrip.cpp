/*
 * Shows login progress on a strip made of a track, a gauge bar and a cursor that rides along it.
 * The constructor builds the parts once; later calls move the bar by percentage, and the cursor
 * with it when the progress is given as a count.
 */
#include "account/login/LoadingStrip.h"

#include "core/resources/ResourcesManager.h"
#include "widgets/layout/Gauges.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr float kCursorStartX = 40;
/// The cursor stops here, just short of the gauge's end.
constexpr float kCursorTravel = 438;

}  // namespace

LoadingStrip::LoadingStrip() {
    // One blink lasts 1.6 seconds: a 0.1 second pause, then 0.75 out and 0.75 in.
    addLocalizedSprite(*this, "loading_text.png", "ui_login_scene", {.at = {360, 90}})
        .runAction(act::repeatForever(act::sequence({act::delay(0.1F), act::fadeOut(0.75F), act::fadeIn(0.75F)})));

    auto& track = addSprite(*this, "ui_login_scene/ani/loading_bg.png", {.at = {360, 40}});
    cursor_ = &addSprite(track, "ui_login_scene/ani/loading_cursor.png",
                         {.at = {kCursorStartX, track.height()}, .anchor = anchor::kTopLeft, .z = 2});
    gauge_ = &addBar(track, "ui_login_scene/ani/loading_gage.png",
                     {.at = {track.width() / 2 - 3, track.height() - 22}, .anchor = anchor::kTop, .z = 1});
}

void LoadingStrip::showLoadedCount(int count) {
    const float percentage = percentOf(count, ResourcesManager::kGameResourceCount);
    const float offset = gauge_->width() * percentage / 100;
    // Half of a bar 400 wide would put the cursor at 40 + 200 = 240. At an offset of 438 or more
    // it keeps its place while the bar fills on.
    if (offset < kCursorTravel) cursor_->setPositionX(kCursorStartX + offset);
    showPercentage(percentage);
}

void LoadingStrip::showPercentage(float percentage) {
    gauge_->setPercentage(percentage);
}
