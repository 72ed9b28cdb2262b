/*
 * Plays the title picture as a chain of stages, in which the last action of each starts the next.
 * The hand waits 1.8 seconds, rises for 0.3 and rests for 0.5, so the sign falls at 2.6 and hangs
 * at 2.9. The title is then stamped, and `done` runs at about 3.4 seconds, having been handed from
 * stage to stage. The callbacks hold the layer by reference, and the actions run on it or on its
 * sprites.
 */
#include "account/login/TitleIntro.h"

#include "engine/particles/ParticleSystem.h"
#include "widgets/effects/ShakeAction.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

// Listed from back to front. The hand lies behind the grave, so that it seems to come out of it.
enum ZOrder { kSceneryZ, kHandZ, kGraveZ, kSignZ, kBloodZ, kTitleZ };

constexpr int kEarthTag = 101;
constexpr float kShakeStrength = 2;
/// A little larger than the screen, so that a shake shows no edge.
constexpr float kSceneryScale = 1.02F;
constexpr Vec2 kTitleAt{360, 1022};

Action shake(float seconds) {
    return ShakeAction::actionWithDuration(seconds, kShakeStrength);
}

// Works from any starting scale: the title shrinks from 3 to 1, while the blood grows from 0.
Action slamToFullSize() {
    return act::eased(ease::exponentialIn, act::scaleTo(0.15F, 1));
}

void stampTitle(Node& layer, std::function<void()> done) {
    addSprite(layer, "ui_login_scene/ani/title.png", {.at = kTitleAt, .z = kTitleZ, .scale = 3})
        .runAction(slamToFullSize());
    addSprite(layer, "ui_login_scene/ani/blood.png", {.at = kTitleAt, .z = kBloodZ, .scale = 0})
        .runAction(act::sequence({act::delay(0.1F), slamToFullSize()}));
    sound::play("sound/ui/login_title.mp3");
    layer.runAction(act::sequence({act::delay(0.2F), shake(0.3F), act::call(std::move(done))}));
}

void dropSign(Node& layer, std::function<void()> done) {
    auto& sign = addSprite(layer, "ui_login_scene/ani/title_bg.png", {.z = kSignZ});
    // Set after creation because it needs the sprite's height. The sign starts wholly above the
    // screen and ends with its top edge on the screen's top.
    sign.setPosition({kScreenCenter.x, kScreenSize.height + sign.height()});
    const Vec2 hanging{kScreenCenter.x, kScreenSize.height - sign.height() / 2};
    sign.runAction(act::sequence({act::eased(ease::backOut, act::moveTo(0.3F, hanging)),
                                  act::call([&layer, done = std::move(done)] { stampTitle(layer, done); })}));
    layer.runAction(shake(0.3F));
    sound::play("sound/ui/popup_drop_bounce.wav");
}

void throwUpEarth(Node& layer) {
    const auto earth = ParticleSystem::create("particles/login_ground_effect.plist");
    // Skipped when the effect cannot be created; the rest of the intro does not depend on it.
    if (earth) addNode(layer, earth, {.at = {360, 100}, .z = kSceneryZ, .tag = kEarthTag, .scale = 3.5F});
}

}  // namespace

void playTitleIntro(Node& layer, std::function<void()> done) {
    addSprite(layer, "ui_login_scene/ani/bg.jpg", {.at = kScreenCenter, .z = kSceneryZ, .scale = kSceneryScale});
    addSprite(layer, "ui_login_scene/ani/grave.png", {.at = {360, 0}, .anchor = anchor::kBottom, .z = kGraveZ});
    addSprite(layer, "ui_login_scene/login_china_game_info_text.png",
              {.at = {360, 18}, .anchor = anchor::kBottom, .z = kTitleZ});
    layer.runAction(shake(1.5F));
    sound::play("sound/ui/login_earthquake.mp3");

    auto& hand = addSprite(layer, "ui_login_scene/ani/hand.png", {.z = kHandZ});
    // Half its height below zero hides the hand just under the screen. With a height of 600 it
    // climbs from -300 to 460.
    hand.setPosition({360, -hand.height() / 2});
    hand.runAction(
        act::sequence({act::delay(1.8F), act::call([] { sound::play("sound/ui/login_handup.mp3"); }),
                       act::eased(ease::sineIn, act::moveTo(0.3F, {360, hand.height() - 140})), act::delay(0.5F),
                       act::call([&layer, done = std::move(done)] { dropSign(layer, done); })}));
    // The earth flies 0.1 seconds after the hand starts to rise.
    layer.runAfter(1.9F, [&layer] { throwUpEarth(layer); });
}
