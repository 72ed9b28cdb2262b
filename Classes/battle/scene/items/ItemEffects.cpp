/*
 * Draws the item effects, some on a fighter's skeleton and some over the board. The lasting ones
 * on a fighter go through wrap, which runs the frames and the fading as two parallel actions; the
 * fading one removes the sprite, however many loops are left. Clouds and the electric lock share
 * the same fade helper, appearFor, but add their fades to the given time instead of taking them
 * out of it. Tags let a later call find a picture and remove it early.
 */
#include "battle/scene/items/ItemEffects.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/scene/BattleLayers.h"
#include "battle/scene/panels/BattlePictures.h"
#include "engine/particles/ParticleSystem.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kEffectZ = 50;
constexpr int kSmokeTag = 10;
constexpr int kStunTag = 12;
constexpr int kHealTag = 13;
// Shared by shield and mirror, so removeGuardEffect can take either away without knowing which is
// up.
constexpr int kGuardTag = 15;
constexpr Vec2 kChest{0, 200};

const FrameSheet kHeal{"item_effect/heal_hit.png", {128, 128}, 4, 16, 0.09F};
const FrameSheet kShield{"item_effect/shield_hit.png", {256, 256}, 3, 8, 0.07F};
const FrameSheet kMirror{"item_effect/mirror_hit.png", {128, 128}, 5, 8, 0.08F};
const FrameSheet kMirrorLoop{"item_effect/mirror_hit_loop.png", {128, 128}, 5, 8, 0.08F};
const FrameSheet kSmoke{"item_effect/smoke_hit.png", {128, 128}, 3, 8, 0.08F};
const FrameSheet kSmokeLoop{"item_effect/smoke_hit_loop.png", {128, 128}, 4, 16, 0.08F};
const FrameSheet kFreeze{"item_effect/freeze_hit.png", {128, 128}, 5, 16, 0.07F};
const FrameSheet kFreezeLoop{"item_effect/freeze_hit_loop.png", {128, 128}, 3, 8, 0.07F};
/// The loop takes over after six of its ten frames.
const FrameSheet kElectric{"item_effect/electric_hit.png", {128, 128}, 5, 6, 0.07F};
const FrameSheet kElectricLoop{"item_effect/electric_hit_loop.png", {128, 128}, 5, 14, 0.07F};
const FrameSheet kElectricArcs{"item_effect/electric_fx.png", {256, 256}, 3, 6, 0.05F};

// One smoke cloud: the number in its file name, its start and the x it drifts to; y stays the
// same. The first goes from x = 1020, right of the 720-wide board, to 160.
struct Cloud {
    int picture;
    Vec2 from;
    float toX;
};
constexpr std::array<Cloud, 5> kClouds{
    {{1, {1020, 680}, 160}, {4, {-350, 550}, 400}, {5, {1060, 400}, 50}, {2, {-300, 250}, 450}, {3, {1220, 135}, 260}}};

Action appearFor(float seconds, float fadeIn, float fadeOut) {
    return act::sequence(
        {act::fadeIn(fadeIn), act::delay(std::max(seconds, 0.0F)), act::fadeOut(fadeOut), act::removeSelf()});
}

/// Plays `opening` and then `loop` on a fighter; `seconds` includes the fades.
Sprite& wrap(Node& skeleton, const FrameSheet& opening, Action loop, float seconds, NodeOptions options) {
    constexpr float kFadeIn = 0.2F;
    constexpr float kFadeOut = 0.1F;
    // Depth and opacity are fixed here, whatever the caller's options say.
    options.z = kEffectZ;
    options.opacity = 0;
    Sprite& sprite = addSheetSprite(skeleton, opening, options);
    sprite.runAction(act::sequence({opening.play(), std::move(loop)}));
    // For 3 seconds this gives 0.2 in, 2.7 held and 0.1 out, so the picture ends together with a
    // guard timer of 3 seconds.
    sprite.runAction(appearFor(seconds - kFadeIn - kFadeOut, kFadeIn, kFadeOut));
    return sprite;
}

}  // namespace

void playHealEffect(Node& skeleton) {
    addPassingSprite(skeleton, kHeal, {.at = kChest, .z = kEffectZ, .tag = kHealTag, .scale = 4.4F});
}

void playShieldEffect(Node& skeleton, bool isLocal, float seconds) {
    // A negative x scale turns the picture round for the opponent, who faces the other way.
    wrap(skeleton, kShield, act::repeat(kShield.play(4), 16), seconds, {.at = {50, 200}, .tag = kGuardTag})
        .setScale(isLocal ? 1.5F : -1.5F, 1.5F);
}

void playMirrorEffect(Node& skeleton, bool isLocal, float seconds) {
    wrap(skeleton, kMirror, act::repeat(kMirrorLoop.play(), 12), seconds,
         {.at = {isLocal ? 120 : 90, 200}, .tag = kGuardTag})
        .setScale(-4, 4);
}

void removeGuardEffect(Node& skeleton) {
    skeleton.removeChildByTag(kGuardTag);
}

void playSmokeEffect(Node& skeleton, float seconds) {
    wrap(skeleton, kSmoke, act::repeat(kSmokeLoop.play(), 12), seconds,
         {.at = kChest, .tag = kSmokeTag, .scale = 4.4F});
}

void playFreezeEffect(Node& skeleton) {
    // The time is fixed because a freeze item's value counts blocks, not seconds.
    wrap(skeleton, kFreeze, act::repeat(kFreezeLoop.play(), 16), 3.5F, {.at = kChest, .tag = kStunTag, .scale = 3.2F});
}

void playElectricEffect(Node& skeleton, float seconds) {
    wrap(skeleton, kElectric, act::repeat(kElectricLoop.play(), 16), seconds,
         {.at = kChest, .tag = kStunTag, .scale = 4.4F});
}

void showItemWarning(Node& scene, bool holdSecondBlink) {
    const Action on = act::fadeIn(0.4F);
    const Action off = act::fadeOut(0.2F);
    const Action wait = act::delay(0.2F);
    const Action throb = act::sequence({act::scaleTo(0.4F, 1.4F), act::scaleTo(0.2F, 1)});

    Sprite& warning = addStretchedSprite(scene, "ui_game_scene/warning.png", {720, 720},
                                         {.at = kBoardCentre, .z = battleZ::kWarning, .opacity = 0});
    // Both orders last 1.4 seconds, as does the caution's throb, wait, throb (0.6 + 0.2 + 0.6).
    // They differ in where the pause falls: during the second blink, or between the two.
    warning.runAction(holdSecondBlink ? act::sequence({on, off, on, wait, off, act::removeSelf()})
                                      : act::sequence({on, off, wait, on, off, act::removeSelf()}));
    addLocalizedSprite(warning, "warning_caution.png", kBattleFolder, {.at = {360, 363}})
        .runAction(act::sequence({throb, wait, throb, act::removeSelf()}));
    sound::play("sound/game/item/game_item_warning.mp3");
}

void showSmokeClouds(Node& scene, float seconds) {
    endMyItemSmoke(scene);
    for (const Cloud& cloud : kClouds) {
        Sprite& sprite = addSprite(
            scene, fmt::format("item_effect/smoke_fx_{:02}.png", cloud.picture),
            {.at = cloud.from, .z = battleZ::kBoardCover, .tag = battleTag::kSmokeCloud, .scale = 3, .opacity = 0});
        sprite.runAction(appearFor(seconds, 0.5F, 0.5F));
        // The drift takes as long as both fades and the hold together: 0.5 + 3 + 0.5 = 4 for 3
        // seconds. A cloud thus reaches its goal just as it vanishes.
        sprite.runAction(act::eased(ease::sineOut, act::moveTo(seconds + 1, {cloud.toX, cloud.from.y})));
    }
}

void endMyItemSmoke(Node& scene) {
    removeChildrenByTag(scene, battleTag::kSmokeCloud);
}

void showElectricLock(Node& scene, float seconds) {
    scene.removeChildByTag(battleTag::kElectricLock);
    Node& lock = addGroup(scene, {.z = battleZ::kBoardCover, .tag = battleTag::kElectricLock, .opacity = 0});
    // Passes the group's opacity on to the dim picture and the arcs, so that they fade as one.
    lock.setCascade(true);
    addSprite(lock, "item_effect/electric_dim.png", {.at = kBoardCentre, .scale = 4});
    addLoopingSprite(lock, kElectricArcs, {.at = {360, 0}, .anchor = anchor::kBottom, .scale = 3});
    // Lasts seconds + 0.2, the same as the release timer in BattleItems::useEnemyItemElectric;
    // change them together.
    lock.runAction(appearFor(seconds, 0.1F, 0.1F));
}

void playItemPlayParticle(Node& scene, Vec2 fighterCentre) {
    // If the particle file cannot be loaded, nothing is shown. Otherwise the node goes after one
    // second, whatever particles remain.
    if (const auto particles = ParticleSystem::create("particles/item_hit.plist")) {
        addNode(scene, particles,
                {.at = fighterCentre, .z = battleZ::kParticles, .tag = battleTag::kParticles, .scale = 1.5F})
            .runAction(act::sequence({act::delay(1), act::removeSelf()}));
    }
}
