/*
 * Boots the game: constructing the layer creates the database and preloads the sounds, then
 * schedules the change to the login screen. scene() wraps such a layer in a scene for the stack.
 * The test battle skips the login, so it fills the player record itself before it prepares the
 * opponent and pushes the battle.
 */
#include "core/scene/IntroScene.h"

#include "core/database/DatabaseManager.h"
#include "core/player/ComputerOpponent.h"
#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/io/Audio.h"
#include "engine/scene/Director.h"
#include "lobby/story/StageAiTable.h"

using namespace engine;

namespace {

/// Lets the engine finish entering this scene before it is left.
constexpr float kHandOverDelay = 0.01F;

/// Needs no catalogue.
Ref<Avatar> testOutfit() {
    auto outfit = makeRef<Avatar>();
    for (const AvatarPartType type : kWornPartTypes) {
        const char* name = type == AvatarPartType::Weapon ? "club" : "gang";
        outfit->equip(type, makeRef<AvatarParts>(PartValues{.type = type, .name = name}));
    }
    return outfit;
}

}  // namespace

IntroScene::IntroScene() {
    DatabaseManager::getInstance().createDatabase();
    ResourcesManager::preLoadSoundResource();
    runAfter(kHandOverDelay, goToNextScene);
}

Ref<Scene> IntroScene::scene() {
    auto scene = Scene::create();
    scene->addChild(create());
    return scene;
}

void IntroScene::goToNextScene() {
    SceneManager::getInstance().changeScene(SCENE_INTRO, SCENE_LOGIN);
    SoundManager::getInstance().getAudioEngine().setEffectsVolume(SoundManager::kEffectsVolume);
}

void IntroScene::goToTestBattle() {
    const auto opponent = StageAiTable::find(1, 1);
    // Checked before anything is written: without this row the player record stays as it was and
    // no battle opens.
    if (!opponent) return;
    UserInfo::getInstance().init(PlayerKind::Real, {.nick_name = "Tester"}, testOutfit(), {},
                                 UserInfo::loadStatusInfo());
    prepareComputerOpponent(opponent->avatar, opponent->aiLevel);
    // Pushed straight onto the director, so SceneManager's begin and current ids do not change.
    Director::get().pushScene(Scene::holding(SceneManager::getInstance().factories().battle({.stage = 1})));
}
