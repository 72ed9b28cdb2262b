#pragma once

#include "engine/scene/Scene.h"
#include "lobby/developer/DeveloperScene.h"

/// A developer's scene whose button creates the local database.
class TestScene : public DeveloperScene {
public:
    TestScene();
    static engine::Ref<TestScene> create() { return engine::makeRef<TestScene>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

    static void goToNextScene() { switchScene(SCENE_TEST, SCENE_TEST2); }
};
