#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// The story's opening, played from a designer file until a touch or the back key ends it.
class IntroMovie : public engine::Layer {
public:
    IntroMovie();
    ~IntroMovie() override;
    static engine::Ref<IntroMovie> create() { return engine::makeRef<IntroMovie>(); }
    static engine::Ref<engine::Scene> scene();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override { goToBackPage(); }
    void onExit() override;

private:
    void goToBackPage();

    engine::Ref<engine::Node> movie_;
    bool maySkip_ = true;
};
