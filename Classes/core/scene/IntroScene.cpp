#include "core/scene/IntroScene.h"

#include "core/database/DatabaseManager.h"
#include "core/resources/ResourcesManager.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/io/Audio.h"

using namespace engine;

namespace {

/// Lets the engine finish entering this scene before it is left.
constexpr float kHandOverDelay = 0.01F;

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
