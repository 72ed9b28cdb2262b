/*
 * Drives a lesson from two sides. The dialog reports its lines to OnChatEvent, which looks up and
 * runs the matching cue; the battle reports to notify, which compares the trigger with the one
 * awaited event and, after that event's delay, starts the next script. All waiting goes through
 * later(), under one action tag, so breakOff can cancel the lesson as a whole.
 */
#include "battle/tutorial/Tutorial.h"

#include <utility>

#include <fmt/format.h>

#include "battle/board/Board.h"
#include "battle/board/rules/ScriptedLayouts.h"
#include "battle/fighter/Character.h"
#include "battle/scene/BattleLayers.h"
#include "battle/scene/GameScene.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

/// Stands for "confirmed" where a cue has its line.
constexpr int kEndOfScript = -1;
constexpr int kDialogZ = 130;

std::string fileOf(std::string_view script) {
    return fmt::format("script_tutorial_{}", script);
}

}  // namespace

Tutorial::Tutorial(GameScene& scene) : scene_(scene), guide_(scene) {}

void Tutorial::onLine(std::string_view script, int line, Cue cue) {
    cues_[{fileOf(script), line}] = std::move(cue);
}

void Tutorial::onEnd(std::string_view script, Cue cue) {
    onLine(script, kEndOfScript, std::move(cue));
}

void Tutorial::OnChatEvent(const std::string& scriptName, int lineIndex, bool isLast) {
    const auto cue = cues_.find({scriptName, isLast ? kEndOfScript : lineIndex});
    if (cue == cues_.end()) return;
    // Ended before the cue runs, so a cue that starts another script does not have it closed
    // again.
    if (isLast) dialog_->endScript();
    cue->second();
}

void Tutorial::notify(TutorialTrigger trigger) {
    if (gameTutorialState_ == TutorialEvent::None) return;
    if (trigger != TutorialTrigger::Explosion && trigger != ruleOf(gameTutorialState_).trigger) return;
    // Taken, not read: a cascade or a volley of items pulls the same trigger several times.
    eventGameTutorial(std::exchange(gameTutorialState_, TutorialEvent::None));
}

void Tutorial::eventGameTutorial(TutorialEvent event) {
    // After ThreeMatched the skip button keeps working during the delay; after the others it waits
    // for the next script.
    busy_ = event != TutorialEvent::ThreeMatched;
    scene_.setBoardInput(false);
    guide_.remove();
    const TutorialEventRule& rule = ruleOf(event);
    // The reference stays good for the whole delay, because the rules sit in a static table.
    later(rule.delay, [this, &rule] { startScript(rule.nextScript); });
}

void Tutorial::later(float seconds, Cue cue) {
    scene_.runAfter(seconds, std::move(cue), battleAction::kTutorial);
}

void Tutorial::breakOff() {
    scene_.stopActionsByTag(battleAction::kTutorial);
    if (dialog_) dialog_->endScript();
    guide_.remove();
    gameTutorialState_ = TutorialEvent::None;
    busy_ = false;
}

void Tutorial::startScript(std::string_view script) {
    // The awaited script has arrived, so skipping is allowed again.
    busy_ = false;
    if (dialog_) {
        dialog_->startScript(fileOf(script), this);
    } else {
        // The scene owns the dialog and this class holds it weakly; once it is gone, the next
        // script makes a new one.
        dialog_ = scene_.addChild(makeRef<ChatDialog>(fileOf(script), this), kDialogZ);
    }
}

void Tutorial::showPicture(std::string_view name, Vec2 at, int z) const {
    Sprite& picture =
        addSprite(dialog_->getImage(), fmt::format("ui_chat_dialog/chat_dialog_{}.png", name), {.at = at, .z = z});
    ChatDialog::runImagePopUpAction(picture, 2, 2);
}

void Tutorial::reshuffle(int layout) {
    scene_.board().shuffleBlockCustom(scriptedLayout(layout));
    scene_.board().tutorialShuffleBlock();
    // A second for the blocks to drop before the board runs; breakOff cancels it.
    later(1, [this] { scene_.setBoardState(BoardCreationState::Running); });
}

void Tutorial::startFight(int layout) {
    // Must come first: it drops a timer left by reshuffle, which would set the board running
    // again, and called later it would cancel the start of the fight below.
    breakOff();
    scene_.setBoardInput(true);
    scene_.setBoardState(BoardCreationState::Stopped);
    scene_.board().removeAllBlock();
    scene_.board().shuffleBlockCustom(scriptedLayout(layout));
    later(1, [this] { scene_.gameStart(); });
}

void Tutorial::restoreHealth(bool isLocal) {
    Character& fighter = scene_.fighter(isLocal);
    fighter.setHealthPoint(static_cast<float>(fighter.getMaxHealthPoint()));
    scene_.updateHealthPoint();
}
