/*
 * Takes a finish move from its start to the verdict, or back to the intro. A guarded start loads
 * the script, then timers on the scene lead through the stage and the banner to the animation,
 * which begins 3.2 seconds after the first call of play (0.2 + 3). From then on the per-frame
 * update hands both skeletons and the background layer to the script player until that reports the
 * end. Script, win flag and clock live in the player, so the order matters: load, set the flag,
 * start the clock.
 */
#include "battle/finish/FinishCinematic.h"

#include <utility>

#include "battle/fighter/Character.h"
#include "battle/finish/FinishBanners.h"
#include "battle/finish/FinishInput.h"
#include "battle/finish/FinishNames.h"
#include "battle/scene/BattleEnding.h"
#include "battle/scene/BattleLayers.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/panels/BattleBackdrop.h"
#include "battle/tutorial/IntroTutorial.h"
#include "core/app/AppManager.h"
#include "core/equipment/Avatar.h"
#include "core/sound/SoundManager.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr float kStartDelay = 0.2F;
constexpr float kBannerSeconds = 3;
constexpr float kVerdictSeconds = 2.5F;
/// The curtain; the graveyard and the ground that slides away with it lie just above.
constexpr int kCurtainZ = 19;

/// How the graveyard and the ground below it slide down to the middle of the screen.
struct Slide {
    float graveyardWait;
    float groundWait;
    float seconds;
};

Slide slideOf(std::string_view name) {
    if (name.starts_with(finishName::kSet)) return {0.6F, 0.2F, 0.8F};
    return {0.1F, 0, name.starts_with(finishName::kStory) ? 1.2F : 0.8F};
}

}  // namespace

void FinishCinematic::play(FinishStartInfo info) {
    // The flag is raised before anything is loaded, so a second call cannot replace the script of
    // a finish under way.
    if (std::exchange(begun_, true)) return;
    player_.loadFinishXML(info.name);
    scene_.runAfter(kStartDelay, [this, info = std::move(info)] { startFinish(info); });
}

void FinishCinematic::startAiFinish() {
    const Avatar& avatar = *scene_.enemyCharacter().getAvatar();
    const bool isSet = avatar.getIsSet();
    play({.name = std::string(isSet ? finishName::kSet : finishName::kWeapon) +
                  avatar.getPartName(isSet ? AvatarPartType::Head : AvatarPartType::Weapon)});
}

void FinishCinematic::startFinish(const FinishStartInfo& info) {
    scene_.finishInput().removeBoard();
    setStage(info);
    // Loading makes a new script whose win flag is false, so this has to come after the load in
    // play.
    player_.setIsWin(info.performerIsLocal);
    if (scene_.getGameMode() == GameMode::Single && scene_.ending().result() == GameResult::Lose) {
        scene_.finishInput().createFinishSkipButton();
    }

    if (!info.name.starts_with(finishName::kStory)) {
        sound::play("sound/game/finish/game_finish_start.mp3");
        SoundManager::getInstance().stopBGM();
        if (info.name.starts_with(finishName::kSet)) {
            showSetFinishBanner(scene_, *scene_.fighter(info.performerIsLocal).getAvatar());
        } else {
            showWeaponFinishBanner(scene_);
        }
    }
    // A story finish waits just as long, although it shows no banner.
    scene_.runAfter(kBannerSeconds, [this, info] { playFinishAnimation(info); });
    scene_.setState(GameState::FinishCinematic);
}

void FinishCinematic::setStage(const FinishStartInfo& info) {
    Sprite& curtain = addSprite(scene_, "ui_game_scene/finish_background.png", {.at = {360, 360}, .z = kCurtainZ});
    AppManager::setSpriteSize(curtain, 720, 1280);

    const Slide slide = slideOf(info.name);
    const auto lower = [&](Node& node, int z, float wait) {
        node.setZOrder(z);
        node.runAction(
            act::sequence({act::delay(wait), act::moveBy(slide.seconds, {0, info.story ? -367.F : -220.F})}));
    };
    const BattleBackdrop& backdrop = scene_.backdrop();
    lower(backdrop.backgroundLayer(), kCurtainZ + 1, slide.graveyardWait);
    // The ground may be absent; the graveyard then slides alone.
    if (Node* ground = backdrop.bottomFinishBackground()) lower(*ground, kCurtainZ + 2, slide.groundWait);
}

void FinishCinematic::playFinishAnimation(const FinishStartInfo& info) {
    scene_.fighter(info.performerIsLocal).playFinishAnimaion(info.name);
    player_.startClock();
    if (!info.story) SoundManager::getInstance().playBGMDontCheck(kFinishMusic, false);
}

void FinishCinematic::updateFinish() {
    if (!player_.updateFinish({scene_.skeleton(true), scene_.skeleton(false), scene_.backdrop().backgroundLayer()})) {
        return;
    }
    if (IntroTutorial* intro = scene_.introTutorial()) {
        intro->onFinishPlayed();
    } else {
        showVerdict();
    }
}

void FinishCinematic::showVerdict() {
    // The script player goes on reporting the end once it is reached, so the state moves on here.
    // Another updateFinish would add a second text and a second timer.
    scene_.setState(GameState::Ended);
    addLocalizedSprite(scene_, "finish_text.png", "ui_game_scene",
                       {.at = {360, 847}, .z = battleZ::kBanner, .opacity = 0})
        .runAction(act::fadeIn(1));
    // Slow motion stretches the wait: at a time scale of 0.5 it is 2.5 / 0.5 = 5 seconds. The
    // scale must not be zero.
    scene_.runAfter(kVerdictSeconds / scene_.skeleton(false).timeScale(), [this] { scene_.ending().goToResultPage(); });
}
