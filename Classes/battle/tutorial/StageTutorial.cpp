/*
 * Plays one of three item courses, chosen by the battle's tutorial number. The constructor first
 * registers the cues of the course and then starts its first script. From there a cue usually sets
 * an awaited event and makes it possible, by an enemy item, a guided match or a tap; the event
 * starts the next script, whose cues do the same. Each course ends in startFight, and so does the
 * skip button.
 */
#include "battle/tutorial/StageTutorial.h"

#include "battle/board/Board.h"
#include "battle/fighter/Character.h"
#include "battle/finish/SkipButton.h"
#include "battle/scene/EnemyAi.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/items/BattleItems.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;
using enum TutorialEvent;
using HandMotion = ChatDialog::HandMotion;

namespace {

constexpr int kSkipTag = 102;
/// The block that completes the scripted runs of five, and where their item is left.
constexpr Cell kFifthBlock{3, 5};
// Directly next to kFifthBlock; askToUseItem points here, so the two cells must change together
// with the scripted layouts.
constexpr Cell kItemCell{3, 4};

}  // namespace

StageTutorial::StageTutorial(GameScene& scene) : Tutorial(scene) {
    switch (scene.getBattleTutorial()) {
        case 1:
            planFreezeLesson();
            planElectricAndSmokeLessons();
            planHealLesson();
            gameStartBattleTutorial("battle_2_1");
            break;
        case 2:
            planMirrorLesson();
            gameStartBattleTutorial("battle_6_1");
            break;
        // Any number other than 1 and 2 ends up here, not just 3.
        default:
            planSkullLesson();
            gameStartBattleTutorial("battle_7_1");
            break;
    }
}

void StageTutorial::gameStartBattleTutorial(std::string_view firstScript) {
    scene_.setState(GameState::Tutorial);
    scene_.removeLoadingScreen();
    SoundManager::getInstance().playBGMDontCheck(GameScene::kMusic, true);
    startScript(firstScript);
    // Stays off until a cue asks the player for a move.
    scene_.setBoardInput(false);
    gameTutorialSkipMenu_ = &addSkipButton(scene_, kSkipTag, 0.5F, [this] { menuCallbackTutorialSkip(); });
}

// Runs from "battle_2_1" to "battle_2_3": the enemy's freeze lands, the player makes one with a
// match of five, then uses it. FreezeUsed starts "battle_2_4", where the next lesson picks up.
void StageTutorial::planFreezeLesson() {
    onLine("battle_2_1", 2, [this] { reshuffle(0); });
    onEnd("battle_2_1", [this] { suffer(ItemKind::Freeze, 2, FreezeLanded); });

    onLine("battle_2_2", 1, [this] {
        guide_.prepareFence(kFifthBlock);
        reshuffle(4);
    });
    showItemOn("battle_2_2", 3, "freeze");
    onEnd("battle_2_2", [this] { askForFiveMatch(FreezeMade, 0.5F); });
    onEnd("battle_2_3", [this] { askToUseItem(FreezeUsed); });
}

void StageTutorial::planElectricAndSmokeLessons() {
    onEnd("battle_2_4", [this] { suffer(ItemKind::Electric, 1, ElectricLanded); });
    showItemOn("battle_3_1", 2, "electric");
    onEnd("battle_3_1", [this] { suffer(ItemKind::Smoke, 1, SmokeLanded); });
    // planHealLesson adds cues to this script too. They must keep to other lines, because a second
    // cue for the same line replaces the first.
    showItemOn("battle_4_2", 0, "smoke");

    // Other ways on from here, for scripts that the course does not play at present.
    onLine("battle_3_2", 0, [this] { scene_.setBoardInput(false); });
    onEnd("battle_3_2", [this] { fightFreshOpponent(5); });
    onLine("battle_4_1", 0, [this] { reshuffle(0); });
    onEnd("battle_4_1", [this] { suffer(ItemKind::Smoke, 1, SmokeLanded); });
}

void StageTutorial::planHealLesson() {
    onLine("battle_4_2", 3, [this] {
        // Rounded down: a maximum of 101 leaves 50. The loss gives the heal of this lesson
        // something to restore.
        const int half = scene_.myCharacter().getMaxHealthPoint() / 2;
        scene_.myCharacter().setHealthPoint(static_cast<float>(half));
        scene_.updateHealthPoint();
    });
    onLine("battle_4_2", 4, [this] { reshuffle(6); });
    onLine("battle_4_2", 5, [this] { guide_.prepareFence(kFifthBlock); });
    onEnd("battle_4_2", [this] { askForFiveMatch(HealMade, 1); });

    showItemOn("battle_5_2", 0, "heal");
    onEnd("battle_5_2", [this] { askToUseItem(HealUsed); });
    onEnd("battle_5_3", [this] {
        startFight(7);
        // Makes up for the half that the lesson took away.
        restoreHealth(true);
    });
}

void StageTutorial::planMirrorLesson() {
    onLine("battle_6_1", 0, [this] { reshuffle(8); });
    onEnd("battle_6_1", [this] {
        // Set before the items are timed, so that the landing finds the lesson waiting. The timers
        // count from the confirmation, not from one another: smoke at 0.6 seconds, mirror at 0.7,
        // freeze at 1.2, electric at 1.8. A skip in between cancels those still to come.
        await(ReflectionLanded);
        later(0.6F, [this] { useTutorialItem(ItemKind::Smoke); });
        later(0.7F, [this] { scene_.items().useItemMirror(false, 3.5F); });
        later(1.2F, [this] { useTutorialItem(ItemKind::Freeze); });
        later(1.8F, [this] { useTutorialItem(ItemKind::Electric); });
    });
    showItemOn("battle_6_2", 1, "mirror");
    onEnd("battle_6_2", [this] { fightFreshOpponent(8); });
}

void StageTutorial::planSkullLesson() {
    // The cues below capture this by copy, because they run long after this method has returned.
    const auto askForSwipe = [this](std::string_view spotlight, Cell from, HandMotion motion) {
        scene_.setBoardInput(true);
        guide_.fence(from);
        guide_.askForSwipe(spotlight, from, motion);
    };
    onLine("battle_7_1", 3, [this] {
        await(SkullMade);
        reshuffle(9);
    });
    onEnd("battle_7_1", [this, askForSwipe] {
        askForSwipe("6_pop", {2, 5}, HandMotion::Right);
        // The swipe can only be asked for once the script is confirmed, so the board is set
        // running here as well as by the timer in reshuffle.
        scene_.setBoardState(BoardCreationState::Running);
    });
    onEnd("battle_7_2", [this, askForSwipe] {
        await(SkullUsed);
        askForSwipe("6_pop_use", {3, 3}, HandMotion::AllWays);
    });
    onEnd("battle_7_3", [this] { fightFreshOpponent(10); });
}

void StageTutorial::showItemOn(std::string_view script, int line, std::string_view item) {
    // The name is built now and owned by the cue, which outlives the views passed in. "freeze"
    // becomes "battle_tutorial_item_freeze", and showPicture adds the folder and prefix.
    onLine(script, line, [this, name = fmt::format("battle_tutorial_item_{}", item)] { showPicture(name); });
}

// Awaits first and acts second, so that even an item that lands at once is noticed. The duration
// is the enemy's own for that level.
void StageTutorial::suffer(ItemKind kind, int level, TutorialEvent landed) {
    await(landed);
    scene_.enemyAi().useEnemyItem(kind, scene_.enemyCharacter().getItemDuration(kind, level), level);
}

// Needs a fence prepared by an earlier line of the same script; show() only brings that one into
// view.
void StageTutorial::askForFiveMatch(TutorialEvent made, float guideDelay) {
    await(made);
    scene_.setBoardInput(true);
    guide_.show();
    guide_.createPop5Guide(guideDelay);
}

void StageTutorial::askToUseItem(TutorialEvent used) {
    await(used);
    scene_.setBoardInput(true);
    guide_.askForTap(kItemCell);
}

void StageTutorial::useTutorialItem(ItemKind kind) {
    scene_.useItem({.type = kind, .value = scene_.myCharacter().getItemDuration(kind, 1)}, kScreenCenter);
}

void StageTutorial::fightFreshOpponent(int layout) {
    startFight(layout);
    restoreHealth(false);
}

void StageTutorial::menuCallbackTutorialSkip() {
    // While an event's next script is on its way, the tap is ignored.
    if (isBusy()) return;
    log("BUTTON_FINISH_SKIP");
    scene_.setState(GameState::Countdown);
    // Breaks off the lesson first, so no cue or timer of it reaches the real fight.
    startFight(0);
    for (const bool isLocal : {true, false}) {
        scene_.skeleton(isLocal).setTimeScale(1);
        restoreHealth(isLocal);
    }
    setSkipTutorialSetting();
}

void StageTutorial::onGameEnd() {
    // The override has to repeat what the base class does, and takes the skip button away besides.
    breakOff();
    setSkipTutorialSetting();
}

void StageTutorial::setSkipTutorialSetting() {
    // Runs after a skip and again when the fight starts or ends, so the button may be gone
    // already.
    if (gameTutorialSkipMenu_) gameTutorialSkipMenu_->removeFromParent();
    gameTutorialSkipMenu_.reset();
}
