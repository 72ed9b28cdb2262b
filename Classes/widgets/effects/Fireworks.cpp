/*
 * Plays one-shot effects from sprite sheets, each on a sprite of its own that removes itself as
 * the last step of its sequence, so callers have nothing to keep or clean up.
 */
#include "widgets/effects/Fireworks.h"

#include <fmt/core.h>

#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kRocketZ = 60;
constexpr int kGhostZ = 49;
constexpr int kGhostTag = 13;

FrameSheet sheetNamed(std::string_view name) {
    return {fmt::format("ui_zombieshop_scene/animation/{}.png", name), {256, 256}, 4, 16, 0.1F};
}

void launch(Node& parent, const FrameSheet& sheet, Vec2 at, float wait) {
    // The sound is part of the burst, so it is heard again when the burst repeats.
    const Action burst = act::sequence({act::call([] { sound::play(sound::kFirework); }), sheet.play()});
    // The wait delays only this sprite's sequence: with 0.3 the right rocket starts and ends 0.3
    // seconds after the left.
    addSheetSprite(parent, sheet, {.at = at, .z = kRocketZ, .scale = 2})
        .runAction(act::sequence({act::delay(wait), burst, burst, act::removeSelf()}));
}

}  // namespace

void launchFireworks(Node& parent, Vec2 left, Vec2 right) {
    launch(parent, sheetNamed("ani_firework_left"), left, 0);
    launch(parent, sheetNamed("ani_firework_right"), right, 0.3F);
}

void releaseChestGhost(Node& parent, Vec2 at) {
    const FrameSheet rising = sheetNamed("ani_skull_open_1");
    // Both sheets play on this one sprite, the second replacing the first in place.
    addSheetSprite(parent, rising, {.at = at, .z = kGhostZ, .tag = kGhostTag, .scale = 2.8F})
        .runAction(act::sequence({rising.play(), sheetNamed("ani_skull_open_2").play(), act::removeSelf()}));
}
