/*
 * Gathers what the game logs, misses and sends into one DriverLog. The constructor puts its own
 * sink in place of the engine's and the destructor gives the former one back, while watch hooks
 * into the activity, the room client and the HTTP client of the current session. The callbacks and
 * both readers share one mutex, so entries can come from several threads.
 */
#include "support/LogRecorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "activity/DesktopActivity.h"
#include "engine/io/HttpClient.h"
#include "online/LoadBalancingListener.h"

using namespace engine;

namespace {

// A url that goes on after its host with /a/b?x=1 gives /a/b and x=1; without a question mark the
// second part is the request's body. The search for the path starts behind the scheme's two
// slashes.
std::pair<std::string, std::string> pathAndParameters(const HttpRequest& request) {
    const std::string& url = request.url;
    const std::size_t query = std::min(url.find('?'), url.size());
    const std::size_t path = std::min(url.find('/', url.find("//") + 2), query);
    return {url.substr(path, query - path), query < url.size() ? url.substr(query + 1) : request.body};
}

}  // namespace

LogRecorder::LogRecorder() {
    const bool echo = std::getenv("QUIBBLECREST_LOG") != nullptr;
    formerSink_ = setLogSink({
        .line =
            [this, echo](std::string_view line) {
                if (echo) fmt::print(stderr, "{}\n", line);
                const std::scoped_lock lock(mutex_);
                log_.lines.emplace_back(line);
            },
        .missing =
            [this](Missing, std::string_view name) {
                const std::scoped_lock lock(mutex_);
                if (std::ranges::find(log_.missing, name) == log_.missing.end()) log_.missing.emplace_back(name);
            },
    });
}

LogRecorder::~LogRecorder() {
    setLogSink(std::move(formerSink_));
}

void LogRecorder::watch(desktop::DesktopActivity& activity) {
    activity.setObserver([this](JavaCommandCode code, const std::string& text) {
        const std::scoped_lock lock(mutex_);
        log_.java.emplace_back(code, text);
    });
    LoadBalancingListener::getInstance().getClient().setObserver([this](const realtime::Properties& payload) {
        const std::scoped_lock lock(mutex_);
        // An entry under "data" is logged as its bare text, and one under another key as key:text.
        for (const auto& [key, text] : payload) log_.room.push_back(key == "data" ? text : key + ":" + text);
    });
    HttpClient::get().setObserver([this](const HttpRequest& request) {
        const std::scoped_lock lock(mutex_);
        log_.http.push_back(pathAndParameters(request));
    });
}

DriverLog LogRecorder::copy() const {
    const std::scoped_lock lock(mutex_);
    return log_;
}

DriverLog LogRecorder::take() {
    const std::scoped_lock lock(mutex_);
    // Copies and clears under one lock, so no entry is lost in between.
    return std::exchange(log_, {});
}
