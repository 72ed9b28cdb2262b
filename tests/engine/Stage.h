#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "support/TemporaryFolder.h"

namespace engine {

/// An engine on a virtual clock with one empty scene running.
class Stage : public testing::Test {
protected:
    Stage() {
        Director::get().pushScene(scene_);
        step();
    }

    void step(int frames = 1) {
        for (; frames > 0; --frames) {
            Clock::get().advance(1.0 / 60);
            engine_.step();
        }
    }

    void drag(Vec2 from, Vec2 to) {
        TouchDispatcher::get().touchBegan(from);
        if (to != from) TouchDispatcher::get().touchMoved(to);
        TouchDispatcher::get().touchEnded(to);
    }
    void tap(Vec2 at) { drag(at, at); }

    /// A callback that notes `event`; takeEvents gives those noted since it was last called, joined by blanks.
    auto note(std::string event) {
        return [this, event](auto&&...) { events_ += (events_.empty() ? "" : " ") + event; };
    }
    std::string takeEvents() { return std::exchange(events_, {}); }

    std::string events_;
    TemporaryFolder folder_;
    Engine engine_{
        {.assetFolder = QUIBBLECREST_ASSETS_DIR, .writableFolder = folder_.path(), .virtualTime = 1'000'000}};
    Ref<Scene> scene_ = Scene::create();
};

}  // namespace engine
