#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

#include "GameOptions.h"
#include "LocalServer.h"
#include "activity/DesktopActivity.h"
#include "engine/Engine.h"
#include "engine/base/Geometry.h"

namespace desktop {

/// Makes a run repeatable: no sound, a virtual clock, and nothing that depends on how fast the network is.
struct Replay {
    std::time_t startTime = 0;
    std::uint32_t seed = 0;
};

/// One run of the game: the engine, the activity, and the way input reaches them. The window and the test driver both
/// stand on it.
class GameSession {
public:
    GameSession(const GameOptions& options, const ServerAddresses& addresses, std::optional<Replay> replay = {});

    /// Boots the game on a surface of `frameSize` pixels.
    void launch(engine::Size frameSize = engine::kScreenSize);
    /// One frame, without drawing. In the background only the activity stirs.
    void step();
    bool isInBackground() const { return inBackground_; }
    void setInBackground(bool inBackground);

    // Input, in design points. An open dialog of the activity takes it instead of the game.
    void touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    void touchEnded(engine::Vec2 point);
    void pressBack();

    DesktopActivity& activity() { return activity_; }

private:
    /// Before the engine, so that it is still there for the screens' destructors.
    DesktopActivity activity_;
    engine::Engine engine_;
    bool inBackground_ = false;
};

}  // namespace desktop
