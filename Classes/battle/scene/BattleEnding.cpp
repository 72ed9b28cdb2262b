/*
 * Takes a battle from its last blow to the next screen. gameEnd freezes the fight in slow motion,
 * gameEndEvent then chooses between the story finish, the time-over verdict and the finishing
 * phase, and the verdict leads to goToResultPage. Most steps are timers on the scene, so several
 * triggers can arrive for one battle. Three flags guard against that: ended_ for the end itself,
 * resultShown_ for the plain result and left_ for the departure.
 */
#include "battle/scene/BattleEnding.h"

#include <utility>

#include "battle/board/Board.h"
#include "battle/fighter/Character.h"
#include "battle/finish/FinishCinematic.h"
#include "battle/finish/FinishInput.h"
#include "battle/finish/FinishNames.h"
#include "battle/scene/BattleLayers.h"
#include "battle/scene/Combos.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/items/BattleItems.h"
#include "battle/scene/panels/Banners.h"
#include "battle/scene/panels/BattleBackdrop.h"
#include "battle/scene/panels/BattlePictures.h"
#include "battle/scene/panels/HealthPanel.h"
#include "battle/tutorial/IntroTutorial.h"
#include "core/player/UserInfo.h"
#include "core/random/Random.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr float kSlowMotion = 0.1F;
constexpr float kSlowMotionSeconds = 2.5F;
constexpr float kVerdictSeconds = 2.5F;
constexpr float kLoweringSeconds = 1;
// True stands for the local player's side, as in the isLocal parameters.
constexpr bool kBothSides[]{true, false};

// Swaps the attachment in each weapon slot for its default, so "weapon" gets "weapon_default".
void dropWeapon(SkeletonNode& skeleton) {
    for (const std::string slot : {"weapon", "weapon_up", "right_weapon"})
        skeleton.setAttachment(slot, slot + "_default");
}

}  // namespace

// Checked here as well as in gameEnd, because a blow that lands after the end must not empty a
// health bar. The flag picks the local bar for a defeat and the opponent's for a win.
void BattleEnding::knockOut(GameResult result) {
    if (ended_) return;
    scene_.healthPanel().bar(result == GameResult::Lose).showEmpty();
    gameEnd(result, false);
}

// The first call decides the result, and later ones are dropped, even if they disagree. The play
// time is recorded only for a battle that ended before the clock ran out.
void BattleEnding::gameEnd(GameResult result, bool timeOver) {
    if (std::exchange(ended_, true)) return;
    result_ = result;
    timeOver_ = timeOver;
    if (!timeOver) battleTime_ = scene_.playTime();

    scene_.setState(GameState::Ended);
    scene_.stopActionsByTag(battleAction::kCountdown);
    if (Tutorial* tutorial = scene_.tutorial()) tutorial->onGameEnd();
    scene_.healthPanel().clock().stopPulsing();
    removeChildrenByTag(scene_, battleTag::kIce);
    removeChildrenByTag(scene_, battleTag::kParticles);
    for (const bool isLocal : kBothSides) {
        scene_.skeleton(isLocal).removeChildByTag(battleTag::kParticles);
        // Particles are cleared for a draw too, but there is no loser to show in slow motion. The
        // fighters are set to Finished later, in poseFighters.
        if (result == GameResult::Draw) continue;
        scene_.skeleton(isLocal).setTimeScale(kSlowMotion);
        scene_.fighter(isLocal).setState(CharacterState::Finished);
    }
    scene_.backdrop().dimBoard();
    scene_.runAfter(kSlowMotionSeconds, [this] { gameEndEvent(); });
}

void BattleEnding::gameEndEvent() {
    SoundManager::getInstance().playBGMDontCheck("sound/game/finish/game_finish_input_bgm.mp3", false);
    poseFighters();
    scene_.board().runAction(act::fadeOut(1));
    const bool wonStage = result_ == GameResult::Win && scene_.getGameMode() == GameMode::Single;
    // Made before the branches below, so it is there for a won stage whichever of them follows.
    if (wonStage) scene_.finishInput().createFinishSkipButton();

    // Tested before the time-over case, so a boss beaten on time still gets its story finish.
    if (wonStage && scene_.setup().stage == GameScene::kBossStage) {
        playStoryFinish();
    } else if (timeOver_) {
        playTimeOver();
    } else {
        openFinishPhase();
    }
}

// Ends the slow motion and sets up the final stances. The opponent's negative x scale keeps it
// mirrored, facing the local player, while both shrink to 0.9.
void BattleEnding::poseFighters() {
    for (const bool isLocal : kBothSides) {
        scene_.skeleton(isLocal).setTimeScale(1);
        scene_.skeleton(isLocal).runAction(act::scaleTo(0.8F, isLocal ? 0.9F : -0.9F, 0.9F));
        if (result_ == GameResult::Draw) scene_.fighter(isLocal).setDefalutPose();
        scene_.fighter(isLocal).setState(CharacterState::Finished);
    }
    if (result_ == GameResult::Draw) return;

    const bool won = result_ == GameResult::Win;
    SkeletonNode& winner = scene_.skeleton(won);
    SkeletonNode& loser = scene_.skeleton(!won);
    winner.setAnimation("pose_" + scene_.fighter(won).getWeaponName(), true);
    // One layer above the loser, so the winner is not hidden where the two overlap.
    winner.setZOrder(loser.zOrder() + 1);
    loser.setAnimation("pose_groggy_3", true);
    dropWeapon(loser);
}

// The verdict follows after 1.5 seconds and the scene is left after 4.0. No finishing move is
// offered on this path.
void BattleEnding::playTimeOver() {
    scene_.setState(GameState::Ended);
    ResultTextTimeOver(scene_);
    announceAfter(1.5F, result_);
}

// The move is built here but started in beginFinish, or by whatever takes it over there, so that
// the lowering and the input buttons can be timed together.
void BattleEnding::openFinishPhase() {
    if (result_ == GameResult::Win) showFinishIt(scene_);
    scene_.healthPanel().setVisible(false);
    scene_.backdrop().backgroundLayer().setZOrder(battleZ::kLoweredBackground);
    scene_.backdrop().showFinishBackgrounds();
    beginFinish(act::moveBy(kLoweringSeconds, {0, -167.5}));
}

void BattleEnding::playStoryFinish() {
    SoundManager::getInstance().playBGMDontCheck(kFinishMusic, false);
    scene_.backdrop().showFinishBackgrounds();
    const int chapter = (scene_.setup().stage + 1) / GameScene::kBossStage;
    scene_.finishCinematic().play(
        {.performerIsLocal = true, .name = fmt::format("{}{}", finishName::kStory, chapter), .story = true});
}

// Decides who performs the finish. A local winner gets the buttons, the intro may run its own
// demonstration, and a draw has no finish at all. After a defeat this side waits for the opponent,
// or for the computer acting as one.
void BattleEnding::beginFinish(Action move) {
    if (result_ == GameResult::Win) {
        scene_.finishInput().createFinishInPutUI(std::move(move));
        return;
    }
    IntroTutorial* intro = scene_.introTutorial();
    // The move is passed without std::move, because it is still needed below when the intro
    // declines to demonstrate.
    if (intro != nullptr && intro->demonstrateFinish(move)) return;

    scene_.backdrop().backgroundLayer().runAction(std::move(move));
    if (intro != nullptr || result_ == GameResult::Draw) {
        // One second of lowering and two of rest, so the plain result starts after three.
        scene_.runAfter(kLoweringSeconds + 2, [this] { startNomalGameResult(result_); });
        return;
    }
    // A screen that was in the background may have heard of the winner's finish already.
    if (scene_.finishCinematic().hasBegun()) return;
    scene_.setState(GameState::FinishInput);
    // The opponent there is a real player, so no computer finish may be scheduled.
    if (scene_.isNetworkBattle()) return;
    // In versus the computer stands in for a player, so it takes a player's time over the buttons.
    const bool isVersus = scene_.getGameMode() == GameMode::VersusComputer;
    // With a draw from 0 to 99 the versus delay lies between 0.7 and 3.67 seconds. In other modes
    // it is a flat 0.5. Both are added to the second that the lowering takes.
    const float hesitation = isVersus ? 0.7F + 0.03F * static_cast<float>(Random::below(100)) : 0.5F;
    scene_.runAfter(kLoweringSeconds + hesitation, [this] { scene_.finishCinematic().startAiFinish(); });
}

// The result without a finishing move: the winner strikes, the loser falls 0.8 seconds later, the
// verdict comes at 2.5 and the scene is left at 5.0. A second call is only logged, as it would
// start the strike and both timers again. A draw skips the blow.
void BattleEnding::startNomalGameResult(GameResult result) {
    if (std::exchange(resultShown_, true)) {
        engine::log("ResultTextDraw XX");
        return;
    }
    if (result != GameResult::Draw) {
        const bool won = result == GameResult::Win;
        scene_.fighter(won).playAttack(false, 1);
        scene_.runAfter(0.8F, [this, won] { playDeadAnimation(!won); });
    }
    announceAfter(2.5F, result);
}

void BattleEnding::playDeadAnimation(bool isLocal) {
    SkeletonNode& loser = scene_.skeleton(isLocal);
    loser.setAnimation("dead_1", false);
    // The fall plays at about a third of its speed, to fill the time until the verdict.
    loser.setTimeScale(0.35F);
}

// Both timers start now, so the departure is counted from the call and comes kVerdictSeconds after
// the verdict.
void BattleEnding::announceAfter(float seconds, GameResult result) {
    scene_.runAfter(seconds, [this, result] { ResultTextDraw(scene_, result, timeOver_); });
    scene_.runAfter(seconds + kVerdictSeconds, [this] { goToResultPage(); });
}

// The first caller gets true and may change the scene; anyone later gets false and must do
// nothing. Every exit here asks this first, so a timer that fires after the player has left cannot
// change the scene again.
bool BattleEnding::leave() {
    if (std::exchange(left_, true)) return false;
    scene_.destroy();
    return true;
}

void BattleEnding::goToResultPage() {
    if (!leave()) return;
    SoundManager::getInstance().stopEffect();
    // The intro has no result page and reports nothing; it leads straight to the next screen.
    if (scene_.isIntroTutorial()) {
        SceneManager::getInstance().changeScene(&scene_, SCENE_GAME, SCENE_ZOMBIE_SETTING);
    } else {
        SceneManager::getInstance().changeGameResultScene(SCENE_GAME_RESULT, outcome());
    }
}

void BattleEnding::goToBackPage() {
    if (leave()) SceneManager::getInstance().changeOldScene();
}

void BattleEnding::goToScene(SceneId target) {
    if (leave()) SceneManager::getInstance().changeScene(SCENE_GAME, target);
}

// The target is captured by value, since the button is pressed long after this call has returned.
void BattleEnding::openResultDialog(SceneId target) {
    Node& dialog = addGroup(scene_, {.at = kScreenCenter, .z = battleZ::kLoading});
    addStretchedSprite(dialog, "ui_game_scene/bg_middle.png", {400, 200}, {});
    addButton(dialog, "CloseNormal.png", [this, target] { goToScene(target); });
}

BattleOutcome BattleEnding::outcome() const {
    BattleOutcome outcome{.result = result_,
                          .mode = scene_.getGameMode(),
                          .battleTime = battleTime_,
                          .maxCombo = scene_.combos().best(),
                          .finishSuccess = finishSuccess_,
                          .itemsUsed = scene_.items().useCount(),
                          .stageNumber = scene_.setup().stage,
                          .fightText = scene_.setup().fightText};
    // Stage battles and draws have no winner and loser to name, so both numbers keep their
    // defaults. Otherwise the local player is entered as the winner, and a defeat swaps the two.
    if (outcome.mode != GameMode::Single && result_ != GameResult::Draw) {
        outcome.winnerSeq = UserInfo::getInstance().getUserSeq();
        outcome.loserSeq = UserInfo::getEnemyInstance().getUserSeq();
        if (result_ == GameResult::Lose) std::swap(outcome.winnerSeq, outcome.loserSeq);
    }
    return outcome;
}
