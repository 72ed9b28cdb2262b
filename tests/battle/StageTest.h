#pragma once

#include <cmath>

#include "engine/Stage.h"
#include "engine/base/Log.h"

/// A bare stage for the pieces of a battle. It keeps the log quiet, and fails on any asset that is not there.
class StageTest : public engine::Stage {
protected:
    ~StageTest() override { engine::setLogSink(std::move(oldSink_)); }

    engine::Node& stage() { return *scene_; }
    void run(float seconds) { step(static_cast<int>(std::lround(seconds * 60))); }
    void stepOnce(float seconds) {
        engine::Clock::get().advance(seconds);
        engine_.step();
    }

private:
    engine::LogSink oldSink_ = engine::setLogSink({
        .line = [](std::string_view) {},
        .missing = [](engine::Missing, std::string_view name) { ADD_FAILURE() << "missing: " << name; },
    });
};
