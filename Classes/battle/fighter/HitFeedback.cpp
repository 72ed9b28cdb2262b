/*
 * Gives a hit its sound, its splash, its damage display and its shake. Sounds and splashes are
 * picked from constant tables, by weapon name and by effect number. The splash is attached to the
 * skeleton itself, while the badge and the number go on the skeleton's parent. The badge and the
 * number remove themselves when their animations end, so callers have nothing to clean up.
 */
#include "battle/fighter/HitFeedback.h"

#include <fmt/core.h>

#include "core/random/Random.h"
#include "core/sound/SoundManager.h"
#include "engine/actions/Actions.h"
#include "widgets/layout/Labels.h"
#include "widgets/layout/Pictures.h"

using namespace engine;

namespace {

constexpr int kSplashZ = 3;
constexpr int kBadgeZ = 3;
constexpr int kNumberZ = 4;
constexpr float kSplashScale = 6;
constexpr Color kCriticalColor{247, 233, 22};

struct WeaponSound {
    std::string_view weapon;
    /// The files are "<stem>_1" to "<stem>_<variants>".
    std::string_view stem;
    int variants;
    std::string_view extension = "mp3";
};

// The fallback for weapons without a row in the table below, such as "club" or "bat".
constexpr WeaponSound kBluntSound{"", "hit", 3};
constexpr WeaponSound kWeaponSounds[]{
    {"ax", "big_slash", 3},     {"side", "big_slash", 3}, {"kitchenknife", "slash", 2}, {"scimitar", "slash", 2},
    {"ninjaspear", "sting", 2}, {"spear", "sting", 2},    {"knife", "sting", 2},        {"magicbong", "magicstick", 2},
    {"saw", "saw", 2, "wav"},   {"sod", "lightsaber", 3}, {"toyhammer", "hit", 2},      {"glove", "glove", 3},
};

struct Splash {
    FrameSheet sheet;
    Vec2 at;
    Color tint;
};

// The index is the `type` given to playHitSplash, whose range check uses the same kHitEffectCount;
// a new entry needs that count raised too.
const Splash kSplashes[kHitEffectCount]{
    {{"hit_effect/hit01.png", {100, 100}, 4, 10, 0.05F}, {20, 200}, {70, 0, 0}},
    {{"hit_effect/slash01.png", {100, 100}, 2, 4, 0.08F}, {20, 200}, kWhite},
    {{"hit_effect/blood01.png", {100, 100}, 2, 4, 0.08F}, {20, 150}, {0, 200, 0}},
    {{"hit_effect/blood02.png", {100, 100}, 3, 4, 0.08F}, {20, 100}, {0, 200, 0}},
};

const WeaponSound& soundOf(std::string_view weapon) {
    for (const WeaponSound& sound : kWeaponSounds) {
        if (sound.weapon == weapon) return sound;
    }
    return kBluntSound;
}

void showBadge(Node& stage, Vec2 at, float facing, bool critical) {
    const auto* image = critical ? "hit_effect/hit_effect_critical.png" : "hit_effect/hit_effect_nomal.png";
    Sprite* badge = stage.addChild(Sprite::create(image), kBadgeZ);
    if (badge == nullptr) return;
    badge->setPosition(at);
    badge->setScale(0);
    badge->setOpacity(0);
    // A negative facing makes the horizontal scale negative, which mirrors the badge for the
    // fighter on the right. It grows and fades in at once over 0.3 seconds, then fades out in 0.2.
    const Action burst = act::spawn({act::scaleTo(0.3F, 1.4F * facing, 1.4F), act::fadeIn(0.3F)});
    badge->runAction(act::sequence({act::eased(ease::sineOut, burst), act::fadeOut(0.2F), act::removeSelf()}));
}

void showNumber(Node& stage, Vec2 at, int damage, bool critical) {
    constexpr float kSeconds = 0.8F;
    Label* number = stage.addChild(
        Label::create(std::to_string(damage), kGameFont, 74, {300, 200}, HAlign::Center, VAlign::Center), kNumberZ);
    number->setPosition(at);
    number->setColor(critical ? kCriticalColor : kWhite);
    number->setStroke(palette::kInk, 6);
    number->setShadow({5, -5}, kBlack, 6);
    // The climb and the fade share the same 0.8 seconds, so the number is gone just as it reaches
    // 240 above its start.
    number->runAction(
        act::sequence({act::spawn({act::moveBy(kSeconds, {0, 240}), act::fadeOut(kSeconds)}), act::removeSelf()}));
}

}  // namespace

void playWeaponSound(std::string_view weapon) {
    const WeaponSound& sound = soundOf(weapon);
    // The file numbers start at 1, hence the addition: a "glove" sound may be
    // "sound/game/weapon/glove_2.mp3".
    SoundManager::getInstance().playEffect(
        fmt::format("sound/game/weapon/{}_{}.{}", sound.stem, Random::below(sound.variants) + 1, sound.extension));
}

void playHitSplash(Node& skeleton, int type) {
    if (type < 0 || type >= kHitEffectCount) return;
    const Splash& splash = kSplashes[type];
    addPassingSprite(skeleton, splash.sheet,
                     {.at = splash.at, .z = kSplashZ, .scale = kSplashScale, .color = splash.tint});
}

void showDamage(const Node& skeleton, bool isLeft, int damage, bool critical) {
    // As children of the parent, the badge and the number don't follow the skeleton when it
    // shakes. A skeleton that stands on no parent shows nothing.
    Node* stage = skeleton.parent();
    if (stage == nullptr) return;
    const float facing = isLeft ? 1 : -1;
    // The offset leans the way the fighter faces: 20 to the right for the left fighter, 20 to the
    // left for the other.
    const Vec2 at = skeleton.position() + Vec2{20 * facing, 190};
    showBadge(*stage, at, facing, critical);
    showNumber(*stage, at, damage, critical);
}

Action sidewaysShake(float amplitude, float swingSeconds, int swings) {
    const Action swing =
        act::sequence({act::moveBy(swingSeconds, {-amplitude, 0}), act::moveBy(swingSeconds, {amplitude, 0})});
    // The moves cancel out, so the node ends where it began. With amplitude 20 and 3 swings it
    // goes to +10, then three times to -10 and back, then home; at 0.04 seconds a swing that takes
    // 0.02 + 3 * 0.08 + 0.02 = 0.28.
    return act::sequence({act::moveBy(swingSeconds / 2, {amplitude / 2, 0}), act::repeat(swing, swings),
                          act::moveBy(swingSeconds / 2, {-amplitude / 2, 0})});
}
