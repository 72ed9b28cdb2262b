#pragma once

#include "core/net/IRevMsg.h"
#include "engine/scene/Scene.h"
#include "lobby/developer/DeveloperScene.h"

/// A developer's scene that connects the raw TCP client, piles up sprites and shows the sample fighter. What the test
/// server sends goes to the log.
class TestScene2 : public DeveloperScene, public IRevMsg {
public:
    TestScene2();
    static engine::Ref<TestScene2> create() { return engine::makeRef<TestScene2>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

    void goToNextScene();
    void receiveMsg(const std::string& text) override;
};
