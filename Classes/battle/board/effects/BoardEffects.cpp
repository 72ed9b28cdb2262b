/*
 * Shows the effects that span the board: a wave, the signs of a reshuffle and the throw of an
 * item. Each function adds nodes to the given layer and hands their whole course to actions, so
 * nothing needs clearing afterwards except the item's icon, which has no removal step. Pieces that
 * belong together stay in step only because their durations match.
 */
#include "battle/board/effects/BoardEffects.h"

#include "core/resources/ResourcesManager.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr int kShuffleSignZ = 30;
constexpr int kWaveZ = 50;
constexpr int kItemTrailZ = 190;
constexpr int kItemZ = 200;
constexpr int kItemTrailTag = 101;

void showSign(Node& layer, std::string_view image, Vec2 at, Action motion) {
    Sprite* sign = layer.addChild(Sprite::create(image), kShuffleSignZ);
    if (sign == nullptr) return;
    sign->setPosition(at);
    sign->runAction(act::sequence({std::move(motion), act::fadeOut(0.01F), act::removeSelf()}));
}

Ref<ParticleSystem> createItemTrail(ItemKind type) {
    switch (type) {
        case ItemKind::Smoke: return ParticleSystem::create("particles/item_use_effect_smoke_shoot.plist");
        case ItemKind::Freeze: return ParticleSystem::create("particles/item_use_effect_freeze_shoot.plist");
        case ItemKind::Electric: return ParticleSystem::create("particles/item_use_effect_electric_shoot.plist");
        default: return nullptr;
    }
}

}  // namespace

void playWave(Node& layer, Vec2 center) {
    Sprite* wave = layer.addChild(Sprite::create("gameBlock/pop_wave_effect.png"), kWaveZ);
    if (wave == nullptr) return;
    wave->setPosition(center);
    wave->setScale(0.01F);
    wave->runAction(act::eased(ease::sineIn, act::scaleTo(0.6F, 7)));
    // 0.5 + 0.1 s equals the 0.6 s of the growth, so the wave is gone just as it reaches full
    // size.
    wave->runAction(act::sequence({act::delay(0.5F), act::fadeOut(0.1F), act::removeSelf()}));
}

void playShuffleSign(Node& layer) {
    showSign(layer, "ui_game_scene/shuffle_image.png", {360, 350}, act::eased(ease::sineInOut, act::rotateBy(1, 360)));
    std::vector<Action> rocking;
    // The angle swings to 3, -3, 3, -3 and 3 degrees; five steps of 0.2 s last as long as the
    // arrows' one turn.
    for (const float degrees : {3, -6, 6, -6, 6}) rocking.push_back(act::rotateBy(0.2F, degrees));
    showSign(layer, ResourcesManager::setSprite("shuffle_text.png", "ui_game_scene"), {360, 575},
             act::sequence(std::move(rocking)));
}

void playItemFlight(Node& layer, ItemKind type, const Ref<Node>& icon, Vec2 from, Vec2 to) {
    constexpr float kWindUp = 0.6F;
    // One action serves both icon and trail, which keeps them on the same path; the target is cut
    // to whole units, 123.7 to 123.
    const Action flight = act::eased(ease::sineOut, act::moveTo(0.9F, {std::trunc(to.x), std::trunc(to.y)}));

    if (layer.addChild(icon, kItemZ) != nullptr) {
        const Action spinUp = act::spawn({act::scaleTo(kWindUp, 1), act::rotateBy(kWindUp, 720)});
        icon->setPosition(from);
        icon->runAction(act::sequence({act::eased(ease::exponentialOut, spinUp), flight}));
    }
    if (const auto trail = createItemTrail(type)) {
        layer.addChild(trail, kItemTrailZ, kItemTrailTag);
        trail->setPosition(from);
        // Waits out the icon's spin, then flies with it and lingers at the target: 0.6 + 0.9 +
        // 0.15 = 1.65 s in all.
        trail->runAction(act::sequence({act::delay(kWindUp), flight, act::delay(0.15F), act::removeSelf()}));
    }
}
