/*
 * Drives a fight from loading through countdown and play to its decision. The constructor builds
 * the collaborators, the fighters and then the board and panels; endLoading() picks how the fight
 * begins, and the countdown ends in initGame(), which opens play. From then on update() advances
 * the play time, the fighters and the board, and state_ picks the one further handler that runs in
 * a frame. During play, empty health or a spent clock is reported to ending_. Board, touch,
 * animation and network events come in between frames and are passed on, many of them only while
 * state_ allows it.
 */
#include "battle/scene/GameScene.h"

#include <algorithm>
#include <utility>

#include "battle/EffectLayer.h"
#include "battle/board/Board.h"
#include "battle/fighter/EnemyCharacter.h"
#include "battle/fighter/MyCharacter.h"
#include "battle/finish/FinishCinematic.h"
#include "battle/finish/FinishInput.h"
#include "battle/scene/BattleEnding.h"
#include "battle/scene/BattleLayers.h"
#include "battle/scene/Combos.h"
#include "battle/scene/EnemyAi.h"
#include "battle/scene/NetworkPlay.h"
#include "battle/scene/items/BattleItems.h"
#include "battle/scene/panels/Banners.h"
#include "battle/scene/panels/BattleBackdrop.h"
#include "battle/scene/panels/HealthPanel.h"
#include "battle/scene/panels/LoadingScreen.h"
#include "battle/tutorial/IntroTutorial.h"
#include "battle/tutorial/StageTutorial.h"
#include "core/app/Notifications.h"
#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;

namespace {

constexpr float kLoadingSeconds = 4.5F;
constexpr int kSkeletonZ = 1;
/// From a fighter's feet to where items hit it.
constexpr Vec2 kFighterCentre{0, 120};
constexpr int kItemTutorial = 1;
constexpr int kMirrorTutorial = 2;

}  // namespace

// The collaborators receive a scene that is still being built, so their constructors can't use the
// fighters, board or panels. The intro tutorial gets no loading screen and no loading timer, so
// endLoading() is not scheduled for it here.
GameScene::GameScene(BattleSetup setup)
    : setup_(std::move(setup)),
      combos_(std::make_unique<Combos>(*this)),
      items_(std::make_unique<BattleItems>(*this)),
      network_(std::make_unique<NetworkPlay>(*this)),
      ending_(std::make_unique<BattleEnding>(*this)),
      finishInput_(std::make_unique<FinishInput>(*this)),
      finishCinematic_(std::make_unique<FinishCinematic>(*this)) {
    network_->attach();
    NotificationCenter::get().addObserver(this, notification::kOnPause, [this] { doMsgReceivedOnPause(); });
    NotificationCenter::get().addObserver(this, notification::kOnResume, [this] { doMsgReceivedOnResume(); });

    if (isIntroTutorial()) {
        IntroTutorial::setTutorialAvatar();
        createFighters();
        // At this point only the fighters exist. The board, backdrop, health panel and computer
        // opponent follow in initGameLodingUI(), so the tutorial must not touch them while it is
        // constructed.
        tutorial_ = std::make_unique<IntroTutorial>(*this);
    } else {
        createFighters();
        setLoadingInfo();
    }
    initGameLodingUI();
}

GameScene::~GameScene() {
    ResourcesManager::removeResources(ResourcesManager::getGameResources());
}

// The animation listener is this scene, and the pause and resume observers capture `this`.
// Clearing them here keeps a later animation or app event from calling into a scene that is gone.
void GameScene::destroy() {
    network_->detach();
    SkeletonNode::setOnAnimationListener(nullptr);
    ResourcesManager::removeResources(ResourcesManager::getGameResources());
    NotificationCenter::get().removeAllObservers(this);
}

// Setting up.

void GameScene::createFighters() {
    myCharacter_ = makeRef<MyCharacter>(this, UserInfo::getInstance());
    enemyCharacter_ = makeRef<EnemyCharacter>(this, UserInfo::getEnemyInstance());
}

void GameScene::setLoadingInfo() {
    loadingScreen_ = addChild(makeRef<LoadingScreen>(setup_.mode, *myCharacter_, *enemyCharacter_), battleZ::kLoading);
    SoundManager::getInstance().playBGMDontCheck("sound/game/game_matching.mp3", false);
    runAfter(kLoadingSeconds, [this] { endLoading(); });
}

// Needs the fighters, because the health panel starts from their current health. The backdrop must
// exist before initCharacter(), which hangs the skeletons on its background layer.
void GameScene::initGameLodingUI() {
    enableTouch({.mode = TouchMode::Unswallowed});
    board_ = Board::create();
    board_->initBoard(*this, *this);
    backdrop_ = std::make_unique<BattleBackdrop>(*this);
    healthPanel_ = makeRef<HealthPanel>(myCharacter_->getHealthPoint(), enemyCharacter_->getHealthPoint());
    addChild(healthPanel_, battleZ::kHealthPanel);
    initCharacter();
}

// Makes the fighters each other's opponent and puts both on the background layer, so they move
// along with it. Updates are scheduled last because update() uses the board, the fighters and
// enemyAi_ without checking for null.
void GameScene::initCharacter() {
    for (const bool isLocal : {true, false}) {
        backdrop_->backgroundLayer().addChild(fighter(isLocal).getSkeletonNode(), kSkeletonZ);
        fighter(isLocal).setEnemyCharanter(&fighter(!isLocal));
    }
    SkeletonNode::setOnAnimationListener(this);
    enemyAi_ = std::make_unique<EnemyAi>(*this, UserInfo::getEnemyInstance().getUserAiLavel());
    scheduleUpdate();
}

SkeletonNode& GameScene::skeleton(bool isLocal) const {
    return *fighter(isLocal).getSkeletonNode();
}

// Null for a stage tutorial as well as for none. update() uses the result unchecked, so
// GameState::Cinematic may only be set while the intro tutorial is running.
IntroTutorial* GameScene::introTutorial() const {
    return dynamic_cast<IntroTutorial*>(tutorial_.get());
}

void GameScene::setBoardState(BoardCreationState state) {
    board_->setBoardCreationState(state);
}

// The start.

void GameScene::endLoading() {
    // The network check comes first, so a network battle ignores setup_.tutorial. Only the last
    // branch starts the countdown directly.
    if (isNetworkBattle()) {
        network_->networkGameStart();
    } else if (setup_.tutorial != 0) {
        tutorial_ = std::make_unique<StageTutorial>(*this);
    } else {
        gameStart();
    }
}

// The state must be Countdown before the countdown finishes, or initGame() refuses to open play.
// The tutorial hears of the start last, when the board has been told to build and the countdown is
// queued.
void GameScene::gameStart() {
    for (const bool isLocal : {true, false}) skeleton(isLocal).setAnimation(Character::getAction(), false);
    state_ = GameState::Countdown;
    removeLoadingScreen();
    startBoard();
    playReadyAction();
    if (tutorial_) tutorial_->onGameStart();
}

void GameScene::startBoard() {
    started_ = true;
    setBoardState(BoardCreationState::Build);
    SoundManager::getInstance().playBGMDontCheck(kMusic, true);
}

void GameScene::removeLoadingScreen() {
    removeChild(loadingScreen_.get());
}

void GameScene::startSceneOpen() {
    SceneManager::drawAnimaionSceneOpen(this);
}

// Steps 1, 2 and 3 appear at 0, 1 and 2 seconds and the fight text at 3, together with the request
// for the first hint. Play opens at 3.5 seconds. The tag lets the whole sequence be called off.
void GameScene::playReadyAction() {
    const auto text = [this](int step) { return act::call([this, step] { showRreayText(*this, step); }); };
    const Action second = act::delay(1);
    runAction(act::sequence({text(1), second, text(2), second, text(3), second, text(kFightStep),
                             act::call([this] { board_->scheduleFirstHint(); }), act::delay(0.5F),
                             act::call([this] { initGame(); })}),
              battleAction::kCountdown);
}

void GameScene::initGame() {
    // If something else has changed the state during the countdown, a late call must not put the
    // battle back into play.
    if (state_ != GameState::Countdown) return;
    state_ = GameState::Playing;
    boardInput_ = true;
    playTime_ = 0;
}

// Each frame.

void GameScene::update(float seconds) {
    // Time runs in every state, loading included; initGame() sets it back to 0 so that the battle
    // clock starts full.
    playTime_ += seconds;
    // TutorialEnd freezes the fighters, while the board goes on updating.
    if (state_ != GameState::TutorialEnd) {
        myCharacter_->update();
        enemyCharacter_->update();
    }
    board_->update();

    switch (state_) {
        case GameState::Playing: updatePlay(); break;
        case GameState::Tutorial: updateHealthPoint(); break;
        case GameState::FinishInput: finishInput_->updateFinishInput(); break;
        case GameState::FinishCinematic: finishCinematic_->updateFinish(); break;
        case GameState::Cinematic: introTutorial()->updateCinematic(); break;
        default: break;
    }
}

void GameScene::updatePlay() {
    updateHealthPoint();
    updateTime(static_cast<int>(playTime_));
    // The state is read again because the health or time check above may have ended play in this
    // same frame; the computer must not attack after that.
    if (state_ == GameState::Playing && !isNetworkBattle()) enemyAi_->enemyAI();
}

// In a network battle empty health decides nothing here. Otherwise the player is checked first,
// and as only the first decision counts, both fighters at 0 in one frame means a loss.
void GameScene::updateHealthPoint() {
    if (const int health = myCharacter_->getHealthPoint(); health > 0) {
        healthPanel_->bar(true).setLifeBar(health);
        // Both values are cast before dividing, so 30 of 100 gives 0.3 and not an integer 0.
        backdrop_->showBlood(static_cast<float>(health) / static_cast<float>(myCharacter_->getMaxHealthPoint()));
    } else if (!isNetworkBattle()) {
        ending_->knockOut(GameResult::Lose);
    }

    if (const int health = enemyCharacter_->getHealthPoint(); health > 0) {
        healthPanel_->bar(false).setLifeBar(health);
    } else if (isIntroTutorial()) {
        // The intro boss can't be knocked out: it is put back to 1 point, and its bar shows a
        // sliver instead of running empty.
        enemyCharacter_->setHealthPoint(1);
        healthPanel_->bar(false).showSliver();
    } else if (!isNetworkBattle()) {
        ending_->knockOut(GameResult::Win);
    }
}

void GameScene::updateTime(int seconds) {
    // Whole seconds are compared, so the clock stands at 0 for one full second before time is up:
    // at exactly kSeconds this branch still returns.
    if (seconds <= BattleClock::kSeconds) {
        healthPanel_->clock().show(BattleClock::kSeconds - seconds);
        return;
    }
    // A return from the background can jump past the last second.
    healthPanel_->clock().showZero();
    if (isNetworkBattle()) return;
    // Points are compared, not shares of the maximum: 300 against 250 is a win, whatever the two
    // full bars hold. If a knock-out was decided earlier in this frame, this later verdict is
    // ignored.
    const int lead = myCharacter_->getHealthPoint() - enemyCharacter_->getHealthPoint();
    ending_->gameEnd(lead == 0 ? GameResult::Draw : (lead > 0 ? GameResult::Win : GameResult::Lose), true);
}

// A versus battle goes on while the game is in the background; a stage waits.

void GameScene::doMsgReceivedOnPause() {
    if (state_ != GameState::Playing || setup_.mode == GameMode::Single) return;
    // Both clocks are noted, since the wall clock measures the absence and the play time is what
    // gets moved forward.
    pauseMark_ = {playTime_, Clock::get().wallSeconds()};
}

void GameScene::doMsgReceivedOnResume() {
    // Taking the mark also clears it, so a second resume without a pause changes nothing.
    const auto mark = std::exchange(pauseMark_, std::nullopt);
    if (!mark || state_ != GameState::Playing) return;
    // A wall clock that was set back would give a negative absence; it counts as 0.
    const int away = std::max(static_cast<int>(Clock::get().wallSeconds() - mark->wallSeconds), 0);
    // Counts from the mark, not from the current value, so frames that ran in between aren't added
    // twice. Paused at 20.5 and away for 15 seconds, play continues at 35.5.
    playTime_ = mark->playTime + static_cast<float>(away);
    if (setup_.mode == GameMode::VersusComputer) enemyAi_->catchUp(away);
}

// Touches and animations.

bool GameScene::onTouchBegan(const Touch& touch) {
    // The touch is accepted even when the board takes none. The later handlers ask again, because
    // play can stop or input can close while a finger is down.
    if (boardTakesTouches()) board_->touchStart(touch.location);
    return true;
}

void GameScene::onTouchMoved(const Touch& touch) {
    if (boardTakesTouches()) board_->checkCanMove(touch.location);
}

void GameScene::onTouchEnded(const Touch& /*touch*/) {
    if (boardTakesTouches()) board_->touchEnd();
}

// An animation state belongs to a fighter only if it is the very object in that fighter's
// skeleton, so addresses are compared.
Character* GameScene::fighterOf(const AnimationState& state) const {
    for (const bool isLocal : {true, false}) {
        if (&state == &skeleton(isLocal).state()) return &fighter(isLocal);
    }
    return nullptr;
}

void GameScene::OnAnimationStart(AnimationState& state, const std::string& name) {
    // Starts are dropped in a network battle, whereas finishes are passed on in every mode.
    if (Character* owner = fighterOf(state); owner != nullptr && !isNetworkBattle()) owner->OnAnimationStart(name);
}

void GameScene::OnAnimationFinish(AnimationState& state, const std::string& name) {
    if (Character* owner = fighterOf(state)) owner->OnAnimationFinish(name);
}

// What the board reports and asks.

void GameScene::combo(int column, int row, int count) {
    notifyTutorial(TutorialTrigger::Match);
    // `count` is the number of blocks in the match, not the length of the combo, which Combos
    // keeps itself.
    combos_->combo({column, row}, count);
}

void GameScene::updateComboTime() {
    combos_->updateComboTime();
}

void GameScene::addAttackStack(AttackStackKind kind) {
    if (!isInPlay(state_)) return;
    if (isNetworkBattle()) {
        // In a network battle the attack is only sent, not played here. count() is used as it
        // stands, without dropping a chain that has gone cold as getCombo() would.
        network_->sendAttack(isSpecialAttack(kind), combos_->count());
    } else {
        myCharacter_->playAttack(isSpecialAttack(kind), combos_->count());
    }
}

void GameScene::useItem(const ItemInfo& info, Vec2 from) {
    if (!isInPlay(state_)) return;
    notifyTutorial(TutorialTrigger::ItemUsed);
    items_->useItem(info, from);
}

void GameScene::addUseItemCount() {
    items_->addUseItemCount();
}

// With stage 1 cleared in single mode, the ordinary items are open (1 >= 1), but the mirror stays
// shut until stage 2 is cleared or its own tutorial is being played.
bool GameScene::isOpenBattleItem(BlockKind color) const {
    if (!isColor(color)) return false;
    return isOpenBattleSkill(itemOfColor(color) == ItemKind::Mirror ? kMirrorTutorial : kItemTutorial);
}

bool GameScene::isOpenBattleSkill(int tutorial) const {
    return setup_.mode != GameMode::Single || tutorial == setup_.tutorial ||
           UserInfo::getInstance().getUserGameInfo().cleararcadestage >= tutorial;
}

float GameScene::getItemDuration(ItemKind type, int level) const {
    return myCharacter_->getItemDuration(type, level);
}

Vec2 GameScene::getCharacterCenterPoint(bool isLocal) const {
    // The skeleton's position is relative to the background layer, which can move. With the layer
    // at (0, -100) and the fighter at (200, 300), the centre is (200, 320).
    return backdrop_->backgroundLayer().position() + skeleton(isLocal).position() + kFighterCentre;
}

void GameScene::eventTutorial() {
    notifyTutorial(TutorialTrigger::Explosion);
}

void GameScene::notifyTutorial(TutorialTrigger trigger) {
    if (tutorial_) tutorial_->notify(trigger);
}

// The outside world, and the cinematics.

void GameScene::receiveMsg(const std::string& text) {
    network_->receiveMsg(text);
}

void GameScene::httpRequestListener(const ApiReply& reply) {
    // Only a reply that couldn't be parsed is reported; a parsed one is ignored here.
    if (!reply.parsed()) CustomPopup::showNetworkError();
}

void GameScene::vibration(float time, Vec2 offset) {
    // The scene goes out by `offset`, swings three times to the opposite side and back, then
    // returns. The moves add up to zero, so it ends where it began unless the action is cut short.
    const Action swing = act::sequence({act::moveBy(2 * time, offset * -2), act::moveBy(2 * time, offset * 2)});
    runAction(act::sequence({act::moveBy(time, offset), act::repeat(swing, 3), act::moveBy(time, -offset)}));
}

void GameScene::playEffectSound(std::string_view name) {
    engine::log("Finish Effect Sound Name : {}", name);
    SoundManager::getInstance().playEffect(fmt::format("sound/{}", name));
}

void GameScene::effectAction(bool flag, int kind) {
    // EffectLayer decides from both arguments which fighter is hit, so `flag` alone doesn't name
    // the side.
    EffectLayer::play(*this, kind, getCharacterCenterPoint(EffectLayer::isOnLocalFighter(flag, kind)));
}
