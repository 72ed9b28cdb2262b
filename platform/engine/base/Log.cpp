/*
 * Sends log lines and reports of missing things to one replaceable sink, or lines to standard
 * error when it has no line function. A single mutex guards the sink and stays held during its
 * calls, so a sink function must not log or replace the sink itself.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

std::string_view describe(Missing kind) {
    switch (kind) {
        case Missing::File: return "file";
        case Missing::Animation: return "animation";
        case Missing::Attachment: return "attachment";
        case Missing::TextKey: return "text key";
    }
    return {};
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void logLine(std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink.line) {
        currentSink.line(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void logMissing(Missing kind, std::string_view name) {
    // Logged before the lock is taken, because log ends in logLine, which locks the same
    // non-recursive mutex.
    log("missing {}: {}", describe(kind), name);
    const std::scoped_lock lock(sinkMutex);
    if (currentSink.missing) currentSink.missing(kind, name);
}

}  // namespace engine
