#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// What the game asked for and did not find.
enum class Missing { File, Animation, Attachment, TextKey };

/// Where log lines go. Both functions may be called from any thread, one call at a time.
struct LogSink {
    std::function<void(std::string_view line)> line;
    std::function<void(Missing kind, std::string_view name)> missing;
};

/// Replaces the sink and returns the old one. Without a `line` function, lines go to standard error.
LogSink setLogSink(LogSink sink);

void logLine(std::string_view line);
void logMissing(Missing kind, std::string_view name);

template <class... Arguments>
void log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace engine
