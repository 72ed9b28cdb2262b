/*
 * Runs the first battle as a one-way course: cinematics and dialog on a stage laid over the
 * battle, three guided matches on the board, then a closing scene. The constructor registers the
 * cues before it starts the first cinematic; after that, confirmed scripts, timed callbacks and
 * awaited matches push the course along. advanceTo guards the changes of step, so a callback that
 * comes late or twice does nothing. The stage is hidden during the fight but kept, because the
 * ending plays on it again.
 */
#include "battle/tutorial/IntroTutorial.h"

#include <algorithm>

#include "battle/board/Board.h"
#include "battle/board/rules/ScriptedLayouts.h"
#include "battle/fighter/Character.h"
#include "battle/finish/FinishCinematic.h"
#include "battle/finish/FinishInput.h"
#include "battle/finish/SkipButton.h"
#include "battle/scene/BattleEnding.h"
#include "battle/scene/GameScene.h"
#include "battle/tutorial/IntroStage.h"
#include "core/equipment/Avatar.h"
#include "core/player/UserInfo.h"
#include "core/sound/SoundManager.h"
#include "core/tables/SystemData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using enum TutorialEvent;

namespace {

constexpr int kStageZ = 100;
constexpr float kTauntSeconds = 3.5F;
// closeIris counts back from this as well, so the iris is shut just as the guided fight replaces
// the stage.
constexpr float kChallengeSeconds = 7;
constexpr float kAftermathSeconds = 9.5F;

// A command passes with exactly kLength buttons, numbered from 1 to FinishButton::C; a 0 or a
// higher number fails it.
bool canBeEntered(const FinishCommand& command) {
    const auto isButton = [](int number) { return number >= 1 && number <= static_cast<int>(FinishButton::C); };
    return command.buttons.size() == FinishAttempt::kLength &&
           std::all_of(command.buttons.begin(), command.buttons.end(), isButton);
}

}  // namespace

// Puts on a weapon named "none" that still carries a finish command, 1-2-3-1-2. Without an avatar
// nothing changes.
void IntroTutorial::setTutorialAvatar() {
    const auto avatar = UserInfo::getInstance().getAvatar();
    if (!avatar) return;
    avatar->setWeaPon(makeRef<AvatarParts>(PartValues{.isGet = true,
                                                      .isWear = true,
                                                      .type = AvatarPartType::Weapon,
                                                      .name = "none",
                                                      .finishCommand = FinishCommand{"finish_none", {1, 2, 3, 1, 2}}}));
}

IntroTutorial::IntroTutorial(GameScene& scene) : Tutorial(scene), player_(scene) {
    planOpening();
    planGuidedFight();
    setTutorialAnimaion();
}

// Relies on the order in which Step lists its values. After a jump from Opening to GuidedFight, a
// late request for Dialog gets false and changes nothing.
bool IntroTutorial::advanceTo(Step step) {
    if (introTutorialStep_ >= step) return false;
    introTutorialStep_ = step;
    return true;
}

// The opening.

void IntroTutorial::planOpening() {
    // This cinematic also ends in endIntroAnimation, which ignores it because the step is already
    // Dialog. What leads on to "intro_2" is the timer, not the end of the cinematic.
    onEnd("intro_1", [this] {
        playCinematic("event_intro_boss_2", "event_intro_boss_2");
        later(kTauntSeconds, [this] { startScript("intro_2"); });
    });
    onEnd("intro_2", [this] {
        // Holds until breakOff clears it, when the guided fight begins.
        setBusy(true);
        playCinematic("event_intro_boss_3", "event_intro_boss_3");
        closeIris();
        later(kChallengeSeconds, [this] { skipTutorialIntroAnimation(); });
    });
}

void IntroTutorial::setTutorialAnimaion() {
    stage_ =
        makeRef<IntroStage>(scene_.myCharacter(), scene_.enemyCharacter(), [this] { scene_.finishInput().skip(); });
    scene_.addChild(stage_, kStageZ);
    // The same 0.4 seconds that the stage's eyelids wait before they lift.
    later(0.4F, [this] { playTutorialAnimaion(); });
    SoundManager::getInstance().playBGMDontCheck(kFinishMusic, false);
}

void IntroTutorial::playTutorialAnimaion() {
    stage_->hero().setAnimation("event_intro_hero_1", false);
    playCinematic("event_intro_hero_1", "event_intro_boss_1");
}

// The script moves the effects and the skeleton animation moves the boss, so both are started
// together. The Cinematic state stays until somebody sets another one.
void IntroTutorial::playCinematic(std::string_view script, std::string_view bossAnimation) {
    stage_->boss().setAnimation(bossAnimation, false);
    player_.loadFinishXML(script);
    player_.startClock();
    scene_.setState(GameState::Cinematic);
}

void IntroTutorial::updateCinematic() {
    if (player_.updateFinish(stage_->cast())) endIntroAnimation();
}

// Does its work for the first cinematic only; the later ones find the step already taken, and
// their own timers carry on.
void IntroTutorial::endIntroAnimation() {
    if (!advanceTo(Step::Dialog)) return;
    scene_.setState(GameState::Tutorial);
    stage_->hero().setAnimation("event_intro_hero_pose", true);
    startScript("intro_1");
    // Must follow startScript, which creates the dialog that dialog() dereferences.
    dialog().setDimVisible(false);
}

void IntroTutorial::closeIris() {
    constexpr float kClosing = 0.5F;
    const auto close = [this](std::string_view picture, const NodeOptions& options, float closedScale, Action then) {
        // Waits 7 - 0.5 = 6.5 seconds, closes in 0.5, and stays shut for another 0.5. The actions
        // run on the sprites and not on the scene, so the breakOff at second 7 does not stop them.
        addSprite(scene_, picture, options)
            .runAction(act::sequence({act::delay(kChallengeSeconds - kClosing),
                                      act::eased(ease::sineOut, act::scaleTo(kClosing, closedScale)), act::delay(0.5F),
                                      std::move(then), act::removeSelf()}));
    };
    close("ui_common/common_ui_loading_skeleton_hole.png", {.at = kScreenCenter, .z = 1001, .tag = 3001, .scale = 7},
          0.1F, act::hide());
    // Runs at 7.5 seconds, half a second after the stage has been hidden behind the closed iris.
    close("ui_common/common_ui_loading_skeleton_fill.png", {.at = kScreenCenter, .z = 1000, .tag = 3002, .scale = 140},
          2, act::call([this] { scene_.startSceneOpen(); }));
}

// The guided fight.

void IntroTutorial::skipTutorialIntroAnimation() {
    if (!advanceTo(Step::GuidedFight)) return;
    // Cancels the opening's timers and closes its dialog before "game_1" starts; a pending
    // callback could otherwise start "intro_2" in the middle of the fight.
    breakOff();
    scene_.setState(GameState::Tutorial);
    stage_->setVisible(false);
    scene_.myCharacter().setDefalutPose();
    scene_.enemyCharacter().setDefalutPose();
    startScript("game_1");
    gameTutorialSkipMenu_ = &addSkipButton(scene_, kSkipButtonTag, 0.5F, [this] { skipGuidedFight(); });
}

// Each round has the same shape: a line of the script sets the awaited match and the layout, the
// end of the script opens the board, and the match starts the next script. ThreeMatched leads to
// "game_2", FourMatched to "game_3" and FiveMatched to "game_4".
void IntroTutorial::planGuidedFight() {
    onLine("game_1", 1, [this] { gameStartTutorial(); });
    onLine("game_1", 2, [this] {
        showPicture("3_pop", {0, 100});
        showPicture("3_pop_line", {10, -20}, 3);
        showPicture("3_pop_attack", {0, -130}, 2);
    });
    onEnd("game_1", [this] {
        // Needed after every script, because a raised event shuts the board off again.
        scene_.setBoardInput(true);
        // Leaves {2, 3} and {3, 3} open, the start of the swipe and the cell to its right.
        guide_.fence({2, 3}, 2);
        guide_.askForSwipe("3_pop", {2, 3}, ChatDialog::HandMotion::Right);
    });

    onLine("game_2", 1, [this] { guide_.prepareFence({2, 4}); });
    onLine("game_2", 2, [this] {
        await(FourMatched);
        reshuffle(2);
    });
    onEnd("game_2", [this] {
        scene_.setBoardInput(true);
        guide_.show();
        guide_.createPop4Guide(1);
    });

    onLine("game_3", 1, [this] { guide_.prepareFence({3, 5}); });
    onLine("game_3", 2, [this] {
        await(FiveMatched);
        reshuffle(3);
    });
    onEnd("game_3", [this] {
        scene_.setBoardInput(true);
        guide_.show();
        guide_.createPop5Guide(1);
    });

    onEnd("game_4", [this] {
        startFight(0);
        // The guided matches may have hurt the boss, so the real fight gives it full health again.
        restoreHealth(false);
    });
}

void IntroTutorial::gameStartTutorial() {
    await(ThreeMatched);
    scene_.board().shuffleBlockCustom(scriptedLayout(1));
    // The blocks may drop in while the dialog is still talking, but the player cannot move them
    // until "game_1" is confirmed.
    scene_.setBoardInput(false);
    scene_.startBoard();
}

void IntroTutorial::skipGuidedFight() {
    if (!isBusy()) setTutorialEndAnimation();
}

// The end.

bool IntroTutorial::demonstrateFinish(Action move) {
    // May be null. The test below checks that before canBeEntered dereferences it, and nothing is
    // built on screen until all the conditions hold.
    const FinishCommand* command = scene_.enemyCharacter().getAvatar()->getSetFinishCommand();
    if (!SystemData::getInstance().getIsOnTutorialFinish() || command == nullptr || !canBeEntered(*command))
        return false;
    scene_.finishInput().createFinishInPutUI(std::move(move));
    scene_.finishInput().demonstrate(*command);
    return true;
}

void IntroTutorial::onFinishPlayed() {
    scene_.setState(GameState::TutorialEnd);
    // Hidden so that a tap cannot bring the ending forward during the 2.5 seconds.
    if (gameTutorialSkipMenu_) gameTutorialSkipMenu_->setVisible(false);
    later(2.5F, [this] { setTutorialEndAnimation(); });
}

void IntroTutorial::setTutorialEndAnimation() {
    if (!advanceTo(Step::End)) return;
    // A skip can come at any point of the fight, so nothing that it had under way may go on: not the countdown, not the
    // knock-out, not a shake.
    breakOff();
    scene_.stopAllActions();
    // A shake stopped halfway would leave the scene off its place.
    scene_.setPosition({});
    scene_.finishInput().removeBoard();
    if (gameTutorialSkipMenu_) gameTutorialSkipMenu_->setVisible(false);

    scene_.setState(GameState::TutorialEnd);
    stage_->setVisible(true);
    stage_->hero().setAnimation("event_tutorial_end_hero_1", false);
    stage_->boss().setAnimation("event_tutorial_end_punk_1", false);
    // Has to come after breakOff and stopAllActions, since either would cancel this timer too.
    later(kAftermathSeconds, [this] { scene_.ending().goToResultPage(); });
}
