#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/Service.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path assetFolder;
    std::filesystem::path writableFolder;
    /// Whether to open the sound device.
    bool sound = false;
    /// With a value, the Clock is virtual and starts at that wall time.
    std::optional<std::time_t> virtualTime;
};

/// Owns the engine's services. A host makes one, feeds it input, and calls step (then draws) once a frame.
/// Destroying it drops the scenes, then the application's singletons, then the services.
class Engine : public Service<Engine> {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// One frame without drawing: finished loads and responses are delivered, then the Director steps.
    void step();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace engine
