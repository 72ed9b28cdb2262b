#pragma once

#include <mutex>

#include "engine/base/Log.h"
#include "support/DriverLog.h"

namespace desktop {
class DesktopActivity;
}

/// Takes the engine's log over for as long as it lives, and collects a DriverLog.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// Follows the traffic of the engine that is running now.
    void watch(desktop::DesktopActivity& activity);

    DriverLog copy() const;
    DriverLog take();

private:
    mutable std::mutex mutex_;
    DriverLog log_;
    engine::LogSink formerSink_;
};
