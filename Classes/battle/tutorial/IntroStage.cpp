/*
 * Builds the stage once, in the constructor: the backdrop, the two fighters' sample skeletons
 * turned towards each other, and an effects group with a holder for either side. The owner
 * animates the skeletons through hero() and boss(), and hands the three groups to the script
 * player through cast().
 */
#include "battle/tutorial/IntroStage.h"

#include "battle/fighter/Character.h"
#include "battle/finish/SkipButton.h"
#include "core/app/AppManager.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/layout/Layout.h"

using namespace engine;

IntroStage::IntroStage(const Character& hero, const Character& boss, std::function<void()> onSkip)
    : hero_(hero.getSampleSkeletonNode()), boss_(boss.getSampleSkeletonNode()) {
    addSprite(*this, "ui_game_scene/finish_background.png", {.at = kScreenCenter, .z = 1, .scale = 13});
    AppManager::setSpriteSize(addSprite(*this, "ui_game_scene/bg_top_cemetery.png", {.at = kScreenCenter, .z = 3}), 720,
                              670);
    addNode(*this, hero_, {.at = {110, 400}, .z = 5, .scale = 0.8F});
    addNode(*this, boss_, {.at = {510, 400}, .z = 7, .scale = 0.8F}).setRotationY(180);

    effects_ = &addGroup(*this, {.at = {360, 719}, .z = 300});
    // Relative to the effects group: the holders come out at 360 ± 210 = 150 and 570 across, and
    // 719 - 223 = 496 up.
    leftHolder_ = &addGroup(*effects_, {.at = {-210, -223}});
    rightHolder_ = &addGroup(*effects_, {.at = {210, -223}});
    addSkipButton(*this, kSkipButtonTag, 0.5F, std::move(onSkip));

    // The night blinks once, like eyes that have been shut for a long time.
    Sprite& eyelids = addSprite(*this, kDimPicture, {.anchor = anchor::kBottomLeft, .z = 120});
    eyelids.setScale(7.2F, 12.8F);
    // The steps take 0.4 + 1 + 0.5 + 1.5 = 3.4 seconds, and then the sprite removes itself.
    eyelids.runAction(act::sequence({act::delay(0.4F), act::eased(ease::sineIn, act::fadeOut(1)),
                                     act::eased(ease::sineOut, act::fadeIn(0.5F)),
                                     act::eased(ease::sineIn, act::fadeOut(1.5F)), act::removeSelf()}));
}
