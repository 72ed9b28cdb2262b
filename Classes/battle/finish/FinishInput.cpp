/*
 * Lets the winner enter a finish command against the clock and passes on the outcome. Opening the
 * board fixes the start time and begins the first attempt. Each press is judged by the attempt,
 * drawn on the board, and then either plays the finish, fades the board for a new attempt, or
 * waits for the next button. All attempts share one start time, so a retry gains no time. The
 * scene's state decides whether a press, a retry or a skip still counts.
 */
#include "battle/finish/FinishInput.h"

#include "battle/BattleMessage.h"
#include "battle/fighter/Character.h"
#include "battle/finish/FinishCinematic.h"
#include "battle/finish/FinishInputBoard.h"
#include "battle/finish/SkipButton.h"
#include "battle/scene/BattleEnding.h"
#include "battle/scene/BattleLayers.h"
#include "battle/scene/GameScene.h"
#include "battle/scene/NetworkPlay.h"
#include "battle/scene/panels/BattleBackdrop.h"
#include "battle/tutorial/IntroTutorial.h"
#include "core/equipment/Avatar.h"
#include "core/player/UserInfo.h"
#include "core/sound/SoundManager.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr float kInputSeconds = 5;
/// The gauge starts with this much on it, so that it is seen from the first frame.
constexpr float kGaugeHeadStart = 0.2F;
constexpr float kRetrySeconds = 0.5F;
constexpr std::string_view kFailSound = "sound/game/finish/game_finish_input_fail.mp3";

/// The counts go to the server with the result, and tell the equipment screen how many buttons to reveal.
void recordDiscoveries(const FinishAttempt::Press& press) {
    const auto avatar = UserInfo::getInstance().getAvatar();
    if (!avatar) return;
    for (const FinishRow row : press.discovered) {
        // The stored count only grows: with 3 known, a press in column 1 leaves it at 3 and one in
        // column 4 makes it 4. A row without its piece of equipment is passed over.
        if (AvatarParts* part = row == FinishRow::Set ? avatar->getHead() : avatar->getWeapon()) {
            part->setFinishSuccessCount(std::max(part->getFinishSuccessCount(), press.column));
        }
    }
}

}  // namespace

void FinishInput::createFinishInPutUI(Action move) {
    startTime_ = scene_.playTime();
    scene_.backdrop().backgroundLayer().runAction(std::move(move));
    startAttempt();
    scene_.setState(GameState::FinishInput);
}

void FinishInput::startAttempt() {
    // In the intro the board is the player's, but the command is the boss's.
    const bool isIntro = scene_.isIntroTutorial();
    // The number of rows follows the player's own avatar, even in the intro, where the command
    // comes from the other fighter.
    const bool twoRows = scene_.myCharacter().getAvatar()->getFinishCommandList().size() >= 2;
    attempt_ = FinishAttempt(scene_.fighter(!isIntro).getAvatar()->getFinishCommandList(), twoRows);

    removeBoard();
    const auto onPress = [this](FinishButton button) { menuCallbackFinish(button); };
    board_ = &addNode(scene_, makeRef<FinishInputBoard>(twoRows, !isIntro, onPress),
                      {.at = {360, 300}, .z = battleZ::kBoardCover});
    // In the intro the buttons ignore touches. The demonstration still works, since it calls
    // menuCallbackFinish itself.
    board_->setFinishInputButtonEnable(!isIntro);
}

void FinishInput::removeBoard() {
    if (board_) board_->removeFromParent();
    // With the pointer cleared, updateFinishInput does nothing until the next board is made.
    board_.reset();
}

void FinishInput::updateFinishInput() {
    if (!board_) return;
    const float elapsed = scene_.playTime() - startTime_;
    if (elapsed <= kInputSeconds) {
        // At the start 0.2 / 5.2 fills about 4 percent of the gauge; at five seconds 5.2 / 5.2
        // fills it all.
        board_->setTimeUsed((elapsed + kGaugeHeadStart) / (kInputSeconds + kGaugeHeadStart));
    } else if (scene_.myCharacter().getHealthPoint() > 0 && !scene_.ending().isFinishSuccess()) {
        inputFailfinish();
    }
}

void FinishInput::menuCallbackFinish(FinishButton button) {
    if (scene_.getState() == GameState::FinishInput && !attempt_.isFull()) inputFinishCommand(button);
}

void FinishInput::inputFinishCommand(FinishButton button) {
    const FinishAttempt::Press press = attempt_.press(button);
    board_->drawInputFinishCommand(button, press);
    board_->drawFinishInputResult(press);
    recordDiscoveries(press);

    if (press.completes()) {
        performFinish(press.candidates.front().name);
    } else if (press.candidates.empty()) {
        sound::play(kFailSound);
        board_->setFinishInputButtonEnable(false);
        board_->runAction(act::fadeOut(kRetrySeconds));
        // The clock runs on during the fade, so each miss costs the player half a second.
        scene_.runAfter(kRetrySeconds, [this] { retryInputfinish(); });
    }
}

void FinishInput::performFinish(const std::string& name) {
    // Set before play, which leaves the state at FinishInput for another 0.2 seconds. Without it
    // the time could run out in that gap, and updateFinishInput would report a failure after the
    // success.
    scene_.ending().setFinishSuccess(true);
    tellOpponent(name);
    scene_.finishCinematic().play({.performerIsLocal = !scene_.isIntroTutorial(), .name = name});
}

void FinishInput::retryInputfinish() {
    // The time may have run out while the board was fading.
    if (scene_.getState() == GameState::FinishInput) startAttempt();
}

void FinishInput::inputFailfinish() {
    board_->setFinishInputButtonEnable(false);
    sound::play(kFailSound);
    SoundManager::getInstance().stopBGM();
    tellOpponent("");
    // Leaving FinishInput also cancels a retry still pending from the last miss, as
    // retryInputfinish checks the state.
    scene_.setState(GameState::Ended);
    scene_.ending().startNomalGameResult(scene_.ending().result());
}

void FinishInput::tellOpponent(std::string_view name) const {
    if (scene_.isNetworkBattle()) NetworkPlay::sendServerData(BattleMessage::finish(name));
}

void FinishInput::demonstrate(const FinishCommand& command) {
    constexpr std::array<float, FinishAttempt::kLength> kPauses{1.3F, 0.6F, 0.4F, 0.5F};
    constexpr float kHeld = 0.1F;
    std::vector<Action> steps;
    for (std::size_t i = 0; i < kPauses.size(); ++i) {
        const auto button = static_cast<FinishButton>(command.buttons.at(i));
        steps.insert(steps.end(), {act::delay(kPauses[i]), getFinishInputButtonAction(button, true),
                                   act::call([this, button] { menuCallbackFinish(button); }), act::delay(kHeld),
                                   getFinishInputButtonAction(button, false)});
    }
    board_->runAction(act::sequence(std::move(steps)));
}

Action FinishInput::getFinishInputButtonAction(FinishButton button, bool selected) {
    // The board is looked up when the step runs, not when the sequence is built.
    return act::call([this, button, selected] { board_->drawFinishInputButton(button, selected); });
}

void FinishInput::createFinishSkipButton() {
    addSkipButton(scene_, kSkipButtonTag, 2, [this] { skip(); });
}

void FinishInput::skip() {
    if (scene_.tutorial() != nullptr && scene_.tutorial()->isBusy()) return;
    switch (scene_.getState()) {
        case GameState::FinishInput:
        case GameState::FinishCinematic:
        case GameState::TutorialEnd: scene_.ending().goToResultPage(); break;
        // Before the battle proper there is no result to go to, so only the intro's animation is
        // skipped; without an intro the tap does nothing.
        case GameState::Cinematic:
        case GameState::Tutorial:
            if (IntroTutorial* intro = scene_.introTutorial()) intro->skipTutorialIntroAnimation();
            break;
        default: break;
    }
}
