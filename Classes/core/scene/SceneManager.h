#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/scene/SceneFactories.h"
#include "engine/base/Singleton.h"

/// The one place where the game changes screens.
///
/// The boot scene and the lobby stay on the stack under whatever is opened from them; any other screen is popped when
/// it is left.
class SceneManager : public engine::Singleton<SceneManager> {
public:
    void changeScene(SceneId from, SceneId to);
    /// The same, after the closing transition on `layer`.
    void changeScene(engine::Node* layer, SceneId from, SceneId to);
    /// Back to the screen from which this one was opened.
    void changeBeginScene(engine::Node* layer, SceneId from);
    /// Pops the running scene. After a friend battle, the ids are again those of the screen that it interrupted.
    void changeOldScene();
    /// Boots again, after a logout.
    void changeFirstScene();

    /// A stage battle, after the closing transition on `layer`.
    void changeGameScene(engine::Node* layer, SceneId from, GameMode mode, int number, int stage, int tutorial);
    /// A versus battle, at once.
    void changeGameScene(SceneId from, GameMode mode, int number, const std::string& fightText);
    /// A friend battle, pushed over whatever runs. It records no scene id.
    void changeGameScene(GameMode mode, int number, const std::string& roomText);
    /// The intro tutorial's battle, against its fixed opponent.
    void changeGameSceneTutorial(SceneId from, GameMode mode, int number, int stage);
    void changeGameResultScene(SceneId from, const BattleOutcome& outcome);

    /// Closes the iris over `layer`, then runs `action`.
    static void animationChangeScene(engine::Node* layer, engine::Action action, bool withLoadingIcon = true);
    /// Opens the iris. A screen that is reached through a closing transition calls it whenever it enters.
    static void drawAnimaionSceneOpen(engine::Node* layer);

    /// Whether the player is between two screens: while a screen's closing iris runs, and until the next scene runs.
    bool isChangingScreen() const;

    SceneId getCurrentScene() const { return currentScene_; }
    SceneId getBeginScene() const { return beginScene_; }
    /// Tells the lobby what to open when it is next entered.
    int getMoveTag() const { return moveTag_; }
    void setMoveTag(int tag) { moveTag_ = tag; }
    bool getIsLogout() const { return isLogout_; }
    void setIsLogout(bool isLogout) { isLogout_ = isLogout; }

    /// The layer on which the Java side's callbacks act; null once it is gone.
    static engine::Node* getLayer() { return getInstance().layer_.get(); }
    static void setLayer(engine::Node* layer) { getInstance().layer_ = layer; }

    SceneFactories& factories() { return factories_; }

private:
    void record(SceneId from, SceneId to);
    /// Closes the iris over a screen that leaves, then makes the change.
    void leave(engine::Node* layer, std::function<void()> change);
    /// When a friend battle is left for somewhere else, what lies between it and the lobby must go too.
    void dropInterruptedScreens();
    void open(SceneId id);
    engine::Ref<engine::Scene> buildBattle(const BattleSetup& setup) const;

    SceneFactories factories_ = gameScreens();
    engine::Weak<engine::Node> layer_;
    /// The screen whose closing iris runs.
    engine::Weak<engine::Node> leaving_;
    SceneId beginScene_ = SCENE_NONE;
    SceneId currentScene_ = SCENE_NONE;
    /// The begin and current scene from before each friend battle whose result has not been left yet.
    std::vector<std::pair<SceneId, SceneId>> interrupted_;
    int moveTag_ = 0;
    bool lobbyOnStack_ = false;
    bool isLogout_ = false;
};
