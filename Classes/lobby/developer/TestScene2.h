#pragma once

#include "engine/scene/Scene.h"
#include "lobby/developer/DeveloperScene.h"

/// A developer's scene that connects the raw TCP client, piles up sprites and shows the sample fighter.
class TestScene2 : public DeveloperScene {
public:
    static constexpr int kTestServerPort = 1234;

    TestScene2();
    static engine::Ref<TestScene2> create() { return engine::makeRef<TestScene2>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

    void goToNextScene();
};
