/*
 * Reports a finished battle to the server and then reveals the answer. The constructor builds the
 * panel with a dead menu and a hidden close button; the first onEnter sends the report, and
 * httpRequestListener wakes the menu and hands a good reply to takeResult. From there a stage
 * battle shows its gains at once, a ranked one runs the chest gauge and pauses for chests, and a
 * friend fight shows no gains. These paths end in finish, which puts the recommendation popup
 * before the close button after a defeat. A failed report shows the close button too, so the
 * player can leave.
 */
#include "battle/result/GameResultScene.h"

#include <utility>

#include "battle/result/ChestGauge.h"
#include "battle/result/ResultPanel.h"
#include "battle/result/ResultReport.h"
#include "core/equipment/AvatarParts.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/input/TouchDispatcher.h"
#include "online/LoadBalancingListener.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/reward/ItemGetPopup.h"

using namespace engine;

namespace {

// The recommendation popup lies over a won part's popup, because finish may add it while that one
// is still open.
enum Z { kPanelZ = 1, kGaugeZ = 3, kItemPopupZ = 100, kLosePopupZ = 1000 };

constexpr int kMenuTag = 5;
/// Long enough for the verdict's jingle.
constexpr float kSecondsBeforeMusic = 4;

void playBgm() {
    SoundManager::getInstance().playBGMDontCheck(SoundManager::kLobbyMusic, true);
}

}  // namespace

// The base and both members are ready before the body runs, which basicUiSetting needs: it reads
// outcome_ and isFriendFight_. The scene becomes the request listener here, ahead of the report
// that onEnter sends.
GameResultScene::GameResultScene(BattleOutcome outcome)
    : outcome_(std::move(outcome)), isFriendFight_(LoadBalancingListener::getInstance().getIsFriendFight()) {
    SoundManager::getInstance().stopBGM();
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    basicUiSetting();
    enableTouch();
    runAfter(kSecondsBeforeMusic, playBgm);
    LoadBalancingListener::scheduleService(*this);
}

GameResultScene::~GameResultScene() {
    ResourcesManager::removeResources(ResourcesManager::getGameResultResources());
}

Ref<GameResultScene> GameResultScene::create(const BattleOutcome& outcome) {
    return makeRef<GameResultScene>(outcome);
}

// Builds what can be shown before the reply: the verdict is known locally, the figures are not.
void GameResultScene::basicUiSetting() {
    addSprite(*this, "ui_signup/bg.jpg", {.at = kScreenCenter, .scale = 2});
    slideLayer_ = &addNode(*this, makeRef<ResultPanel>(outcome_.result, !isStageBattle() && !isFriendFight_),
                           {.at = motion::kAboveScreen, .z = kPanelZ});
    // The friend flag alone is not enough; a stage battle keeps its own panel even if the flag is
    // set.
    if (isFriendFight_ && !isStageBattle()) slideLayer_->showFriendlyMatch();
    slideLayer_->runAction(motion::slideHome());

    menu_ = &addMenu(*this, {.tag = kMenuTag});
    // Stays off until the reply or its failure arrives, so nothing can be pressed while the report
    // is under way.
    menu_->setTouchEnabled(false);
    closeItem_ = &addCloseButton(
        *menu_, [this] { goToBackPage(); },
        {.at = {360, 270}, .z = 1, .tag = kCloseTag, .pressedScale = 1, .opacity = 0, .visible = false});
    // The button starts at a tenth of its size and fully transparent, and this sequence brings it
    // to full size and opacity. It starts now, while the button is hidden; showClose changes
    // nothing but the visibility.
    closeItem_->setScale(0.1F);
    closeItem_->runAction(act::sequence(
        {act::delay(0.5F), act::spawn({act::eased(ease::backOut, act::scaleTo(0.5F, 1)), act::fadeIn(0.5F)})}));
}

// The exchange lets the report go out on the first entry only, so entering the scene again does
// not report the battle twice.
void GameResultScene::onEnter() {
    Layer::onEnter();
    // Not in the constructor: the battle is still running then, and the spinner would join its scene.
    if (std::exchange(reported_, true)) return;
    isStageBattle() ? requestGameResultSingle() : requestGameResultMultiple();
}

void GameResultScene::onExit() {
    TouchDispatcher::get().removeAllHandlers();
    Layer::onExit();
}

void GameResultScene::requestGameResultSingle() {
    spinner_.show();
    ServerRequest::getInstance().request(this, api::kGameFinishArcadeGame, ResultReport::stageParams(outcome_));
}

void GameResultScene::requestGameResultMultiple() {
    spinner_.show();
    ServerRequest::getInstance().request(this, api::kGameFinishGame, ResultReport::versusParams(outcome_));
}

// A reply to some other request is ignored if it could be parsed. An unparsed one is treated as a
// failure whatever it belonged to, since it may be the lost answer to the report. After a failure
// the close button appears only if the reply is known to be for the report.
void GameResultScene::httpRequestListener(const ApiReply& reply) {
    const bool isResult = reply.is(api::kGameFinishArcadeGame) || reply.is(api::kGameFinishGame);
    if (!isResult && reply.parsed()) return;

    spinner_.dismiss();
    menu_->setTouchEnabled(true);
    if (reply.ok() && takeResult(reply)) {
        // The missions that the battle has completed would be announced right over its verdict.
        CustomPopup::keepToastsAbove(ResultPanel::kVerdictTop);
        return;
    }
    CustomPopup::showNetworkError();
    if (isResult) showClose();
}

// The stage reply is tested first, so isFriendFight_ matters only for versus replies. A friend
// fight takes nothing from its reply and goes straight to finish.
bool GameResultScene::takeResult(const ApiReply& reply) {
    if (reply.is(api::kGameFinishArcadeGame)) {
        setResultDataSingle(ResultReport::applyStageReply(outcome_, reply.json()));
    } else if (isFriendFight_) {
        finish();
    } else {
        const auto gains = ResultReport::applyVersusReply(outcome_.result, reply.json());
        // The caller then shows the network error and the close button; the gauge is never made.
        if (!gains) return false;
        setResultDataMulti(*gains);
    }
    return true;
}

void GameResultScene::setResultDataSingle(const StageGains& gains) {
    slideLayer_->showStageGains(gains);
    if (gains.part) showWonPart(gains.part);
    finish();
}

void GameResultScene::showWonPart(const Ref<AvatarParts>& part) {
    // The count already includes the copy just won, so 1 means that the player had none before. A
    // part with a count of 2, or one upgraded past level 1, is shown as already owned.
    const bool isNew = part->getCount() == 1 && part->getUpgrade() <= 1;
    const auto popup = makeRef<ItemGetPopup>(part, !isNew, 1, [this] {
        itemGetPopup_->removeFromParent();
        menu_->setTouchEnabled(true);
    });
    itemGetPopup_ = addChild(popup, kItemPopupZ);
    motion::springIn(*popup);
    popup->runAction(RewardBox::itemBoxAnimation(*part));
    // setResultDataSingle goes on to finish while this popup is open. With the menu off, the close
    // button beneath cannot be pressed until the popup's callback turns the menu on again.
    menu_->setTouchEnabled(false);
}

// The gauge calls back into this scene: openChest when a chest is reached, finish when it is done.
// A win first counts up the earned points and then moves the gauge; a loss or a draw skips the
// counting.
void GameResultScene::setResultDataMulti(const VersusGains& gains) {
    slideLayer_->showVersusFigures(gains.victoryValue, gains.leaguePoints);
    gauge_ = makeRef<ChestGauge>(gains, ChestGauge::Events{.chestEarned = [this](RewardBox& box) { openChest(box); },
                                                           .finished = [this] { finish(); }});
    addChild(gauge_, kGaugeZ);
    if (outcome_.result == GameResult::Win) {
        gauge_->startPointUp(gains.chestPoints);
    } else {
        gauge_->startProgress();
    }
}

void GameResultScene::openChest(RewardBox& chest) {
    chest.openRewardBoxPopup(*this);
    chest.setOnRewardBoxOpenCompleteListener(this);
}

// The gauge has been standing still since it reported the chest, and continues only from here.
// Once no chest is waiting the close button appears, without waiting for the gauge's finished
// event.
void GameResultScene::onRewardBoxOpenComplete() {
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    gauge_->runAgainChestProgress();
    if (!gauge_->hasChestWaiting()) showClose();
}

// After a defeat the close button comes through the popup's delegate call, not from here.
void GameResultScene::finish() {
    if (outcome_.result != GameResult::Lose) return showClose();
    addChild(LoseRecommendPopup::create(), kLosePopupZ)->setLoseRecommendPopupDelegateDelegate(this);
}

void GameResultScene::showClose() {
    closeItem_->setVisible(true);
}

void GameResultScene::goToBackPage() {
    sound::play(sound::kAccept);
    // Leaving within the first four seconds comes before the delayed playBgm, so the lobby music
    // is started here as well.
    SoundManager::getInstance().playBGM(SoundManager::kLobbyMusic, true);
    removeAllChildren();

    SceneManager& scenes = SceneManager::getInstance();
    if (isFriendFight_) {
        scenes.changeOldScene();
    } else {
        scenes.changeScene(SCENE_GAME_RESULT, isStageBattle() ? SCENE_ARCADE_MODE : SCENE_BATTLE_WAITING_ROOM);
    }
    // Cleared on each way out, so that the next battle does not count as a friend fight. The
    // branch above uses the scene's own copy.
    LoadBalancingListener::getInstance().setIsFriendFight(false);
}

// The box rests for 0.8 seconds and then travels for 0.8, so it arrives 1.6 seconds after the
// call.
void GameResultScene::itemBoxAnimation(Node& box) {
    box.setScale(1);
    box.runAction(act::sequence({act::delay(0.8F), act::eased(ease::backOut, act::moveTo(0.8F, {360, 1040}))}));
}
