#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/board/BoardListener.h"
#include "battle/fighter/FighterListener.h"
#include "core/net/IRevMsg.h"
#include "core/net/ServerRequest.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/OnAnimationListener.h"

namespace engine {
class SkeletonNode;
}

class BattleBackdrop;
class BattleEnding;
class BattleItems;
class Board;
class Character;
class Combos;
class EnemyAi;
class FinishCinematic;
class FinishInput;
class HealthPanel;
class IntroTutorial;
class LoadingScreen;
class NetworkPlay;
class Tutorial;
enum class BoardCreationState;
enum class TutorialTrigger;

/// One fight, from the loading screen to the hand-over to the result screen. It keeps the state machine and the play
/// time, and passes everything else on to its collaborators. The local player's fighter is the left one.
class GameScene : public engine::Layer,
                  public BoardListener,
                  public FighterListener,
                  public engine::OnAnimationListener,
                  public IRevMsg,
                  public IHttpRequestListener {
public:
    static constexpr int kIntroTutorialStage = -1;
    /// Winning it plays the story's cinematic.
    static constexpr int kBossStage = 10;
    static constexpr std::string_view kMusic = "sound/bgm/bgm_game.mp3";

    /// The opponent is the one in UserInfo::getEnemyInstance.
    explicit GameScene(BattleSetup setup);
    ~GameScene() override;
    static engine::Ref<GameScene> create(const BattleSetup& setup) { return engine::makeRef<GameScene>(setup); }

    // What kind of battle it is, and where it stands.

    const BattleSetup& setup() const { return setup_; }
    GameMode getGameMode() const override { return setup_.mode; }
    bool isNetworkBattle() const { return setup_.mode == GameMode::Network; }
    bool isIntroTutorial() const { return setup_.stage == kIntroTutorialStage; }
    int getBattleTutorial() const override { return setup_.tutorial; }

    GameState getState() const override { return state_; }
    void setState(GameState state) { state_ = state; }
    /// Seconds since the scene was entered, and from 0 again once play begins.
    float playTime() const { return playTime_; }
    /// Whether the countdown has begun.
    bool isStarted() const { return started_; }
    bool isBoardInputOn() const { return boardInput_; }
    void setBoardInput(bool on) { boardInput_ = on; }
    void setBoardState(BoardCreationState state);

    // Its parts.

    Character& fighter(bool isLocal) const { return isLocal ? *myCharacter_ : *enemyCharacter_; }
    Character& myCharacter() const { return *myCharacter_; }
    Character& enemyCharacter() const { return *enemyCharacter_; }
    engine::SkeletonNode& skeleton(bool isLocal) const;
    Board& board() const { return *board_; }
    BattleBackdrop& backdrop() const { return *backdrop_; }
    HealthPanel& healthPanel() const { return *healthPanel_; }
    Combos& combos() const { return *combos_; }
    BattleItems& items() const { return *items_; }
    /// It stays idle in a network battle.
    EnemyAi& enemyAi() const { return *enemyAi_; }
    NetworkPlay& network() const { return *network_; }
    BattleEnding& ending() const { return *ending_; }
    FinishInput& finishInput() const { return *finishInput_; }
    FinishCinematic& finishCinematic() const { return *finishCinematic_; }
    /// Null in a battle without one.
    Tutorial* tutorial() const { return tutorial_.get(); }
    IntroTutorial* introTutorial() const;

    // The start.

    /// Drops the board and counts down.
    void gameStart();
    /// The part of gameStart that a guided fight needs too: the started flag, the board's drop and the music.
    void startBoard();
    void removeLoadingScreen();
    void startSceneOpen();

    // Play.

    void updateHealthPoint();
    void updateTime(int seconds);
    void combo(int column, int row, int count) override;
    void updateComboTime() override;
    void addAttackStack(AttackStackKind kind) override;
    void useItem(const ItemInfo& info, engine::Vec2 from) override;
    void addUseItemCount() override;
    bool isOpenBattleItem(BlockKind color) const override;
    bool isOpenBattleSkill(int tutorial) const override;
    float getItemDuration(ItemKind type, int level) const override;
    engine::Vec2 getCharacterCenterPoint(bool isLocal) const override;
    void eventTutorial() override;
    void notifyTutorial(TutorialTrigger trigger);
    void receiveMsg(const std::string& text) override;
    void httpRequestListener(const ApiReply& reply) override;

    // For the cinematics.

    /// Shakes the whole scene for 14 times `time`.
    void vibration(float time, engine::Vec2 offset);
    /// `name` is a path below "sound/".
    static void playEffectSound(std::string_view name);
    /// Plays the designer's effect of an item kind on a fighter; see EffectLayer. Items use sprite sheets instead.
    void effectAction(bool flag, int kind);

    /// Lets go of the room, the listeners and the pictures. Every way out of the battle calls it first.
    void destroy();

    void update(float seconds) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void OnAnimationStart(engine::AnimationState& state, const std::string& name) override;
    void OnAnimationFinish(engine::AnimationState& state, const std::string& name) override;

private:
    struct PauseMark {
        float playTime;
        std::time_t wallSeconds;
    };

    void createFighters();
    void initGameLodingUI();
    void initCharacter();
    void setLoadingInfo();
    void endLoading();
    void playReadyAction();
    void initGame();
    void updatePlay();
    void doMsgReceivedOnPause();
    void doMsgReceivedOnResume();
    bool boardTakesTouches() const { return isInPlay(state_) && boardInput_; }
    /// Null for a skeleton that only stands in a panel or a banner.
    Character* fighterOf(const engine::AnimationState& state) const;

    BattleSetup setup_;
    GameState state_ = GameState::Loading;
    float playTime_ = 0;
    bool started_ = false;
    bool boardInput_ = true;
    std::optional<PauseMark> pauseMark_;

    engine::Ref<Character> myCharacter_;
    engine::Ref<Character> enemyCharacter_;
    engine::Ref<Board> board_;
    engine::Ref<HealthPanel> healthPanel_;
    engine::Weak<LoadingScreen> loadingScreen_;
    std::unique_ptr<BattleBackdrop> backdrop_;
    std::unique_ptr<Combos> combos_;
    std::unique_ptr<BattleItems> items_;
    std::unique_ptr<EnemyAi> enemyAi_;
    std::unique_ptr<NetworkPlay> network_;
    std::unique_ptr<BattleEnding> ending_;
    std::unique_ptr<FinishInput> finishInput_;
    std::unique_ptr<FinishCinematic> finishCinematic_;
    std::unique_ptr<Tutorial> tutorial_;
};
