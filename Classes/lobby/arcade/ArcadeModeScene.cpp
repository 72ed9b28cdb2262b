/*
 * Runs the arcade screen from its opening talk to the start of a fight. Taps go through
 * menuCallbackFinish; picking a stage fills chosen_ and shows the opponent, and pressing start
 * either fights at once or sends a request whose reply spends the heart before startGame. The
 * flags sliding_, talking_ and covered_ stop the menu, while busy_ stops start and back. setBusy
 * folds leaving_ and talking_ into busy_, so change those two before calling it.
 */
#include "lobby/arcade/ArcadeModeScene.h"

#include "battle/fighter/Character.h"
#include "core/app/GameAnalytics.h"
#include "core/player/ComputerOpponent.h"
#include "core/player/UserInfo.h"
#include "core/random/Random.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/SceneManager.h"
#include "engine/base/NotificationCenter.h"
#include "lobby/arcade/ArcadeLook.h"
#include "lobby/arcade/ArcadeStageTable.h"
#include "lobby/arcade/NewChallenger.h"
#include "online/LoadBalancingListener.h"
#include "shop/popup/ShopDoors.h"
#include "widgets/topbar/HeartRefill.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;
using namespace arcade;
using Direction = ChapterPager::Direction;

namespace {

constexpr int kMenuTag = 5;
// Given to the popup that offers hearts and handed back to onClickPositiveButton, which opens the
// shop for this index alone.
constexpr int kNoHeartIndex = 2;
constexpr std::string_view kStartSound = "sound/ui/button_game_start.mp3";
constexpr std::string_view kFirstVisitScript = "script_tutorial_single_1";
constexpr std::string_view kSecondChapterScript = "script_tutorial_single_2";
/// The line of the second script at which the next chapter slides in.
constexpr int kSlideLine = 4;

UserGameInfo& record() {
    return UserInfo::getInstance().getUserGameInfo();
}

}  // namespace

ArcadeModeScene::ArcadeModeScene()
    : pager_(*this, progress_, [this](MenuItem& sender) { menuCallbackFinish(sender); }),
      faceOff_(*this, *UserInfo::getInstance().getAvatar()) {
    // Must come first: the steps below reach topbar_ and menu_, which are null until then.
    initUI();
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    LoadBalancingListener::scheduleService(*this);
    TouchStatusNotification::observe(this, TouchStatusNotification::kArcade,
                                     [this](TouchStatus status) { doMsgReceived(status); });
    NotificationCenter::get().addObserver(this, TopbarLayer::kDataLoadNotification, [this] { topbar_->dataLoad(); });
    setBackKeyEnabled(true);
    SceneManager::drawAnimaionSceneOpen(this);

    setSelectCharacterSkelaton(progress_.nextStage().stage, true);
    faceOff_.setBubbleVisible(false);
    runOpeningSequence();
}

ArcadeModeScene::~ArcadeModeScene() {
    destroy();
}

// Both ways out call this before they change the scene and the destructor calls it again, so it
// runs more than once in a visit.
void ArcadeModeScene::destroy() {
    ResourcesManager::removeResources(ResourcesManager::getArcadeModeResources());
}

void ArcadeModeScene::initUI() {
    topbar_ = addChild(makeRef<TopbarLayer>(), kTopbarZ);
    topbar_->setObserverName(TouchStatusNotification::kArcade);
    slideIn(*topbar_, {0, 300});

    menu_ = &addMenu(*this, {.z = kMenuZ, .tag = kMenuTag});
    // The glow waits 0.8 s, just as long as the start button needs to arrive (0.1 s delay and 0.7
    // s slide). One pulse takes 1.9 s, so 99999 of them last over two days.
    addSprite(*menu_, picture("arcade_game_start_effect"), {.at = {360, 202}, .opacity = 0})
        .runAction(act::sequence(
            {act::delay(0.8F),
             act::repeat(act::sequence({act::fadeTo(0.9F, 255), act::delay(0.1F), act::fadeTo(0.9F, 0)}), 99999)}));
    const auto button = [this](std::string_view stem, Vec2 at, Tag tag) -> Node& {
        return addButton(*menu_, pressable(stem), [this](MenuItem& sender) { menuCallbackFinish(sender); },
                         {.at = at, .tag = tag});
    };
    slideIn(button("ui_common/common_ui_back", {100, 100}, kBackTag), {-300, 0});
    slideIn(button("ui_stage_scene/arcade_game_start", {360, 160}, kStartTag), {0, -500});
    slideIn(addLabel(*this, LocalizedString("TEXT_ARCADE_BATTLE_START", "Fight!"),
                     {.at = {368, 125},
                      .z = kStartLabelZ,
                      .size = 44,
                      .color = {217, 82, 15},
                      .box = {300, 200},
                      .outline = false}),
            {0, -500});
    button("ui_stage_scene/arrow_prev", {54, 1148}, kPreviousTag);
    button("ui_stage_scene/arrow_next", {672, 1148}, kNextTag);
    // Not chapter_, which is already one ahead of the displayed chapter when a new one is about to
    // be introduced.
    showArrows(progress_.displayChapter());
}

// busy_ is left to pressStart and goToBackPage, so that stages can still be looked at while a
// start is pending.
void ArcadeModeScene::menuCallbackFinish(const Node& sender) {
    if (sliding_ || talking_ || covered_) return;
    switch (sender.tag()) {
        case kBackTag: sound::play(sound::kDismiss); return goToBackPage();
        case kStartTag: return pressStart();
        case kPreviousTag: return turnPage(Direction::Previous);
        case kNextTag: return turnPage(Direction::Next);
        case kRouletteTag: return selectRandomCharacter();
        // Any other tag is a stage button, numbered from kStageTagBase. The second sound belongs
        // to a tap only; the roulette calls selectCharacter directly.
        default:
            selectCharacter(sender.tag() - StagePage::kStageTagBase);
            sound::play(Character::getSetCharacterSoundFilePath());
    }
}

// The key bypasses menuCallbackFinish; a running dialog still blocks it, because talking_ keeps
// busy_ set.
void ArcadeModeScene::onBackKey() {
    if (!ShopDoors::takesBackKey(*this, *topbar_)) goToBackPage();
}

void ArcadeModeScene::goToBackPage() {
    if (busy_) return;
    setLeaving(true);
    destroy();
    SceneManager::getInstance().changeScene(this, SCENE_ARCADE_MODE, SCENE_MAIN);
}

// When the screen is uncovered it registers for replies again, since a window may have taken them
// over. setBusy(false) then frees the controls only if no dialog or departure is under way.
void ArcadeModeScene::doMsgReceived(TouchStatus status) {
    covered_ = !ShopDoors::uncovers(status, *this, *topbar_);
    menu_->setEnabled(!covered_);
    if (covered_) return topbar_->setTopbarTouchEnable(false);
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    setBusy(false);
    topbar_->dataLoad();
}

// Passing false is a request, not a command: a popup that closes during a departure leaves busy_
// true through leaving_.
void ArcadeModeScene::setBusy(bool busy) {
    busy_ = busy || leaving_ || talking_;
    // A shop opened now would take the reply for which a heart is being spent.
    topbar_->setTopbarTouchEnable(!busy_);
}

void ArcadeModeScene::setLeaving(bool leaving) {
    leaving_ = leaving;
    setBusy(leaving);
}

// Choosing a stage.

void ArcadeModeScene::selectCharacter(int stage) {
    sound::play("sound/ui/single_character_select.mp3");
    setSelectCharacterSkelaton(stage, false);
}

// Reads the stage from chapter_, which must be up to date. Without an avatar there is no choice,
// and start does nothing. With `first` the frame is left to showFrameLater.
void ArcadeModeScene::setSelectCharacterSkelaton(int stage, bool first) {
    const Opponent opponent{{chapter_, stage}, ArcadeStageTable::getStageAvatar({chapter_, stage})};
    if (!opponent.avatar) {
        chosen_.reset();
        pager_.hideFrame();
        return faceOff_.hideOpponent();
    }
    chosen_ = opponent;
    faceOff_.showOpponent(*opponent.avatar);
    if (first) return pager_.showFrameLater(stage);
    pager_.showFrame(stage);
}

// Schedules all 22 steps at once. Steps 0 to 17 are 0.08 s apart, the last of them at 1.36 s; then
// the pace grows, giving 18 * 0.10 = 1.8 s and finally 21 * 0.16 = 3.36 s. The fight starts at
// 4.76 s, which leaves the pick on show for 1.4 s.
void ArcadeModeScene::selectRandomCharacter() {
    constexpr int kSteps = 22;
    constexpr int kLastQuickStep = 17;
    setLeaving(true);
    int index = Random::below(ArcadeStage::kPerChapter);
    for (int step = 0; step < kSteps; ++step) {
        // Moves on by at least one and by less than a full round, so the same stage never comes
        // twice in a row.
        index = (index + 1 + Random::below(ArcadeStage::kPerChapter - 1)) % ArcadeStage::kPerChapter;
        const float pace = 0.08F + 0.02F * static_cast<float>(std::max(step - kLastQuickStep, 0));
        runAfter(static_cast<float>(step) * pace, [this, index] { selectCharacter(index + 1); });
    }
    runAfter(4.76F, [this] {
        if (!chosen_) return setLeaving(false);
        sound::play(kStartSound);
        startGame(*chosen_);
    });
}

void ArcadeModeScene::turnPage(Direction direction) {
    const int chapter = chapter_ + static_cast<int>(direction);
    if (chapter < 1 || chapter > ArcadeStage::kChapters) return;
    chapter_ = chapter;
    changeChapter(direction);
}

// Slides to whatever chapter_ holds, so the caller sets that first. The choice is dropped, and
// start does nothing until a stage is picked on the new page.
void ArcadeModeScene::changeChapter(Direction direction) {
    sound::play("sound/ui/chapter_move.mp3");
    sliding_ = true;
    chosen_.reset();
    faceOff_.hideOpponent();
    pager_.slideTo(chapter_, direction, [this] { changeComplete(); });
}

void ArcadeModeScene::changeComplete() {
    showArrows(chapter_);
    sliding_ = false;
}

void ArcadeModeScene::showArrows(int chapter) {
    menu_->childByTag(kPreviousTag)->setVisible(chapter > 1);
    menu_->childByTag(kNextTag)->setVisible(chapter < ArcadeStage::kChapters);
}

// The opening.

void ArcadeModeScene::runOpeningSequence() {
    // Both conditions together hold only when announced is kPerChapter - 1, so later chapters open
    // without a talk.
    const bool entersSecondChapter = progress_.isNewChapter() && progress_.announced < ArcadeStage::kPerChapter;
    if (!progress_.isFirstVisit() && !entersSecondChapter) return runNewChallengerAnimation();

    talking_ = true;
    setBusy(true);
    if (entersSecondChapter) {
        // Takes back what the constructor has just shown; OnChatEvent shows it again once the page
        // slides.
        faceOff_.hideOpponent();
        pager_.hideFrame();
        runAfter(1, [this] { openChatDialog(kSecondChapterScript); });
    } else {
        UserInfo::getInstance().setTutorialStep(0);
        openChatDialog(kFirstVisitScript);
    }
}

void ArcadeModeScene::openChatDialog(std::string_view script) {
    chatDialog_ = addChild(makeRef<ChatDialog>(script, this), kDialogZ);
}

// At the end talking_ is cleared before setBusy(false), which would otherwise keep the screen
// busy.
void ArcadeModeScene::OnChatEvent(const std::string& scriptName, int lineIndex, bool isLast) {
    if (isLast) {
        chatDialog_->endScript();
        talking_ = false;
        setBusy(false);
        runNewChallengerAnimation();
    } else if (scriptName == kSecondChapterScript && lineIndex == kSlideLine) {
        // chapter_ has named the new chapter since construction, so turnPage would go one too far.
        // The selection must follow, as changeChapter clears it.
        changeChapter(Direction::Next);
        setSelectCharacterSkelaton(progress_.nextStage().stage, true);
    }
}

void ArcadeModeScene::runNewChallengerAnimation() {
    if (!progress_.hasNewChallenger()) return setSelectCharacterSkelaton(progress_.nextStage().stage, false);
    // Stored before the animation, so leaving halfway does not lose it. nextStage depends on
    // cleared alone and is unaffected.
    progress_.markAnnounced();
    announceNewChallenger(progress_.nextStage(), *this, pager_.page(), faceOff_);
    // The guild package is offered only when the tutorial stages have just been completed, and is
    // dropped if the player is busy or elsewhere after two seconds.
    if (progress_.cleared != ArcadeStage::kTutorials) return;
    runAfter(2, [this] {
        if (!busy_ && !covered_) ShopDoors::popupGuildPackage(*topbar_);
    });
}

// Starting the fight.

void ArcadeModeScene::pressStart() {
    if (!chosen_ || busy_) return;
    sound::play(kStartSound);
    const bool free = progress_.isFree(chosen_->stage);
    if (!free && !UserInfo::getInstance().checkHeart()) return checkAds();
    setLeaving(true);
    if (free) return startGame(*chosen_);
    // The reply uses this copy, because another stage may be tapped before it arrives.
    challenged_ = chosen_;
    requestStartSingle();
}

// Shows no advertisement: it offers hearts for sale and holds the screen busy until a button of
// the popup releases it.
void ArcadeModeScene::checkAds() {
    setBusy(true);
    ShopDoors::askToBuyHearts(*this, kNoHeartIndex);
}

void ArcadeModeScene::requestStartSingle() {
    ServerRequest::getInstance().request(this, api::kGameStartArcadeGame);
}

void ArcadeModeScene::httpRequestListener(const ApiReply& reply) {
    const bool isStart = reply.is(api::kGameStartArcadeGame) && challenged_;
    // An unparsed reply cannot be matched to a request, so it goes on to the error popup instead
    // of being ignored.
    if (reply.parsed() && !isStart) return;
    if (!reply.ok()) {
        // Set directly, since setLeaving(false) would also free the screen. After an unparsed
        // reply it stays busy until the popup is closed.
        if (isStart) leaving_ = false;
        if (reply.parsed()) setBusy(false);
        CustomPopup::showNetworkError(this);
        return;
    }
    GameAnalytics::play("arcade_mode", "ai");
    topbar_->useHeart([this, opponent = *challenged_] { startGame(opponent); });
    record().heart_time = 0;
    readHearts(reply.json()["user"]);
}

// The opponent's strength follows the player's arcade level within the limits of the stage, and is
// prepared before the scene changes. The last argument is the stage number for a tutorial stage
// and 0 otherwise.
void ArcadeModeScene::startGame(const Opponent& opponent) {
    const ArcadeStage stage = opponent.stage;
    const int level = UserInfo::getAiLevel(stage.aiLevel(record().arcadeailevel), 0);
    prepareComputerOpponent(opponent.avatar, Character::getAILevel(level));
    destroy();
    SceneManager::getInstance().changeGameScene(this, SCENE_LOGIN, GameMode::Single, 0, stage.number(),
                                                stage.isTutorialStage() ? stage.number() : 0);
}

void ArcadeModeScene::onClickConfirmButton(CustomPopup* popup, int /*index*/) {
    setBusy(false);
    popup->dismiss();
}

// The shop opens last; otherwise setBusy(false) would switch the top bar back on beneath it.
void ArcadeModeScene::onClickPositiveButton(CustomPopup* popup, int index) {
    onClickConfirmButton(popup, index);
    if (index == kNoHeartIndex) ShopDoors::open(*this, *topbar_, ShopTab::Heart);
}
