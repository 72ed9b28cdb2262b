/*
 * Plays the banners that announce a finish move. Both start with flare for the screen effects,
 * then send in their titles through unfold and enter; the set's banner also slides in the
 * performer's skeleton. Everything is added at once but waits out the same delay, and each node
 * removes itself at the end.
 */
#include "battle/finish/FinishBanners.h"

#include <fmt/format.h>

#include "battle/fighter/Character.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr std::string_view kFolder = "finish_input";
constexpr int kBannerZ = 100;
constexpr float kEntranceSeconds = 1.5F;

/// The flickering rays and the speed lines, over the whole screen.
void flare(Node& scene, std::string_view kind, float wait) {
    const auto add = [&](std::string_view part, int z, const Action& show) {
        addSprite(scene, fmt::format("{}/finish_{}_effect_{}.png", kFolder, kind, part),
                  {.at = kScreenCenter, .z = z, .scale = 4, .opacity = 0})
            .runAction(act::sequence({act::delay(wait), show, act::fadeOut(1), act::removeSelf()}));
    };
    // Three flickers of 2/3 second last 2 seconds, as long as the lines' fade-in, so both layers
    // start their last fade together.
    constexpr float kFlicker = 1.F / 3;
    add("background", kBannerZ,
        act::repeat(act::sequence({act::fadeTo(kFlicker, 230), act::fadeTo(kFlicker, 190)}), 3));
    add("line", kBannerZ + 1, act::fadeIn(2));
}

void enter(Node& node, float wait, Action entrance) {
    // After the wait this takes 1.5 + 0.5 + 1 = 3 seconds, the same as the flare's 2 + 1, so
    // titles and effects vanish together.
    node.runAction(act::sequence({act::delay(wait), act::eased(ease::exponentialIn, std::move(entrance)),
                                  act::delay(0.5F), act::fadeOut(1), act::removeSelf()}));
}

void unfold(Node& title, float wait) {
    // Zero height hides the title during the wait; the width is already at its final 2, so it only
    // opens vertically.
    title.setScale(2, 0);
    enter(title, wait, act::scaleTo(kEntranceSeconds, 2));
}

}  // namespace

void showWeaponFinishBanner(Node& scene) {
    constexpr float kWait = 0.7F;
    flare(scene, "weapon", kWait);
    unfold(addLocalizedSprite(scene, "finish_weapon_text.png", kFolder, {.at = {360, 100}, .z = kBannerZ + 2}), kWait);
}

void showSetFinishBanner(Node& scene, const Avatar& performer) {
    constexpr float kWait = 1.2F;
    constexpr Vec2 kTitleAt{360, 200};
    flare(scene, "set", kWait);
    unfold(addSprite(scene, "finish_input/finish_set_text_bg.png", {.at = kTitleAt, .z = kBannerZ + 2}), kWait);
    unfold(addLocalizedSprite(scene, "finish_set_text.png", kFolder, {.at = kTitleAt, .z = kBannerZ + 3}), kWait);
    // Without a skeleton the titles and the flare still play.
    if (const auto skeleton = Character::createSkeletonNode(performer)) {
        addNode(scene, skeleton, {.at = {-400, -50}, .z = kBannerZ + 3});
        enter(*skeleton, kWait, act::moveTo(kEntranceSeconds, {100, -50}));
    }
}
