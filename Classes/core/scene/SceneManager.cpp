#include "core/scene/SceneManager.h"

#include <functional>
#include <utility>

#include "core/app/GameAnalytics.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/IntroScene.h"
#include "core/scene/IrisTransition.h"
#include "core/scene/TutorialOpponent.h"
#include "core/sound/SoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "widgets/popup/CustomPopup.h"

using namespace engine;

namespace {

/// Empty for the screens that are not reported.
std::string_view analyticsName(SceneId id) {
    switch (id) {
        case SCENE_MAIN:
        case SCENE_MAIN_AS_LAYER: return "MAIN";
        case SCENE_LOGIN: return "LOGIN";
        case SCENE_SHOP: return "SHOP";
        case SCENE_ZOMBIE_SETTING: return "ZOMBIE SETTING";
        case SCENE_NICKNAME_SETTING: return "NICKNAME SETTING";
        case SCENE_ARCADE_MODE: return "ARCADE MODE";
        case SCENE_BATTLE_WAITING_ROOM: return "BATTLE WAITING ROOM";
        default: return {};
    }
}

bool comesBeforeTheLobby(SceneId id) {
    return id == SCENE_INTRO || id == SCENE_LOGIN || id == SCENE_NICKNAME_SETTING;
}

template <class Record>
Ref<Scene> buildScene(const std::function<Ref<Node>(const Record&)>& factory, const Record& record) {
    auto scene = Scene::create();
    scene->addChild(factory ? factory(record) : nullptr);
    return scene;
}

/// Whether the screen that holds `layer` is still the top of the stack. A screen that is being replaced (by a logout,
/// or by a friend battle pushed over it) may still finish its iris before the switch, and what it asked for then would
/// pop the wrong scene, or open a screen for a player who has gone.
bool isOnTop(const Node& layer) {
    const Node* root = &layer;
    while (root->parent() != nullptr) root = root->parent();
    return root == Director::get().topScene();
}

void popAndPush(Ref<Scene> scene) {
    Director::get().popScene();
    Director::get().pushScene(std::move(scene));
}

}  // namespace

void SceneManager::changeScene(SceneId from, SceneId to) {
    if (!interrupted_.empty()) {
        // A friend battle that breaks off has no result to show.
        if (to == SCENE_GAME_RESULT) return changeOldScene();
        dropInterruptedScreens();
    }
    record(from, to);
    if (from == SCENE_MAIN) {
        ResourcesManager::removeResources(ResourcesManager::getMainResources());
    } else if (from != SCENE_INTRO) {
        Director::get().popScene();
    }
    SoundManager::getInstance().releaseSound();
    if (const std::string_view name = analyticsName(to); !name.empty()) GameAnalytics::currentScreen(name);

    const bool lobbyIsUncovered = to == SCENE_MAIN && lobbyOnStack_ && !comesBeforeTheLobby(from);
    if (!lobbyIsUncovered) open(to);
}

void SceneManager::dropInterruptedScreens() {
    for (const auto& ids : std::exchange(interrupted_, {})) {
        if (ids.second != SCENE_MAIN && ids.second != SCENE_MAIN_AS_LAYER) Director::get().popScene();
    }
}

void SceneManager::open(SceneId id) {
    const bool isLobby = id == SCENE_MAIN || id == SCENE_MAIN_AS_LAYER;
    const auto factory = factories_.screens.find(isLobby ? SCENE_MAIN : id);
    if (factory == factories_.screens.end()) {
        engine::log("scene {} has no screen", static_cast<int>(id));
        return;
    }
    const Ref<Scene> scene = factory->second();
    if (!scene) return;
    Director::get().pushScene(scene);
    if (isLobby) {
        scene->setTag(SCENE_MAIN);
        lobbyOnStack_ = true;
    }
    if (id == SCENE_MAIN_AS_LAYER && !scene->children().empty()) layer_ = scene->children().front();
}

/// The screen's popups go at once: it is leaving, so no answer to them could still be carried out. The change is made
/// when the iris has closed, unless the screen has been replaced in the meantime.
void SceneManager::leave(Node* layer, std::function<void()> change) {
    if (auto* owner = dynamic_cast<CustomPopupDelegate*>(layer)) owner->dismissPopups();
    leaving_ = layer;
    animationChangeScene(layer, act::call([this, layer = Weak<Node>(layer), change = std::move(change)] {
                             if (leaving_ == layer.get()) leaving_.reset();
                             if (layer && isOnTop(*layer)) return change();
                             log("A scene change from a screen that is being replaced is dropped");
                         }));
}

bool SceneManager::isChangingScreen() const {
    const Director& director = Director::get();
    // A screen that a friend battle covers has its iris paused, and goes nowhere until it is uncovered.
    const bool closing = leaving_ && leaving_->isRunning();
    return closing || director.runningScene() != director.topScene();
}

void SceneManager::changeScene(Node* layer, SceneId from, SceneId to) {
    leave(layer, [this, from, to] { changeScene(from, to); });
}

void SceneManager::changeBeginScene(Node* layer, SceneId from) {
    // A result screen cannot be built again, so whatever was opened from one returns to the lobby.
    changeScene(layer, from, beginScene_ == SCENE_GAME_RESULT ? SCENE_MAIN : beginScene_);
}

void SceneManager::changeOldScene() {
    Director::get().popScene();
    if (interrupted_.empty()) return;
    record(interrupted_.back().first, interrupted_.back().second);
    interrupted_.pop_back();
}

void SceneManager::changeFirstScene() {
    popAndPush(IntroScene::scene());
    lobbyOnStack_ = false;
    isLogout_ = true;
    interrupted_.clear();
}

void SceneManager::changeGameScene(Node* layer, SceneId from, GameMode mode, int number, int stage, int tutorial) {
    GameAnalytics::currentScreen("BATTLE (ARCADE)");
    record(from, SCENE_GAME);
    const BattleSetup setup{.mode = mode, .number = number, .stage = stage, .tutorial = tutorial};
    leave(layer, [this, setup] { popAndPush(buildBattle(setup)); });
}

void SceneManager::changeGameScene(SceneId from, GameMode mode, int number, const std::string& fightText) {
    GameAnalytics::currentScreen("BATTLE (VERSUS)");
    record(from, SCENE_GAME);
    popAndPush(buildBattle({.mode = mode, .number = number, .fightText = fightText}));
}

void SceneManager::changeGameScene(GameMode mode, int number, const std::string& roomText) {
    GameAnalytics::currentScreen("BATTLE (FRIEND)");
    interrupted_.emplace_back(beginScene_, currentScene_);
    Director::get().pushScene(buildBattle({.mode = mode, .number = number, .fightText = roomText}));
}

void SceneManager::changeGameSceneTutorial(SceneId from, GameMode mode, int number, int stage) {
    record(from, SCENE_GAME);
    prepareTutorialOpponent();
    popAndPush(buildBattle({.mode = mode, .number = number, .stage = stage}));
}

void SceneManager::changeGameResultScene(SceneId from, const BattleOutcome& outcome) {
    GameAnalytics::currentScreen("BATTLE RESULT");
    record(from, SCENE_GAME_RESULT);
    popAndPush(buildScene(factories_.result, outcome));
}

void SceneManager::animationChangeScene(Node* layer, Action action, bool withLoadingIcon) {
    IrisTransition::close(*layer, std::move(action));
    if (withLoadingIcon) IrisTransition::showLoadingIcon(*layer);
}

void SceneManager::drawAnimaionSceneOpen(Node* layer) {
    IrisTransition::open(*layer);
}

void SceneManager::record(SceneId from, SceneId to) {
    beginScene_ = from;
    currentScene_ = to;
}

Ref<Scene> SceneManager::buildBattle(const BattleSetup& setup) const {
    auto scene = buildScene(factories_.battle, setup);
    scene->setTag(SCENE_GAME);
    return scene;
}
