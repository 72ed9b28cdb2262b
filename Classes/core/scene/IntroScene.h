#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// The blank boot screen: it prepares the database and the sounds, then hands over to the login screen.
class IntroScene : public engine::Layer {
public:
    IntroScene();
    static engine::Ref<IntroScene> create() { return engine::makeRef<IntroScene>(); }
    static engine::Ref<engine::Scene> scene();

    /// A developer's shortcut past the login: a test fighter against the story's first opponent.
    static void goToTestBattle();

private:
    static void goToNextScene();
};
