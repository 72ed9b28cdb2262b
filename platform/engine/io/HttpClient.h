#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Whole lines, sent as they stand.
    std::vector<std::string> headers;
    std::string body;
    /// The caller's own; it comes back in the response.
    std::string tag;
};

struct HttpResponse {
    std::string tag;
    /// The transfer completed with a 2xx code.
    bool succeeded = false;
    int code = 0;
    std::string body;
    std::string error;
};

/// Sends requests from one worker thread. Responses arrive on the main thread at a later frame, in request order.
class HttpClient : public Service<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// Wrap the callback with `guarded` to tie it to an owner.
    void send(HttpRequest request, Callback callback);
    /// Shown every request inside send, for tools that log the traffic.
    void setObserver(std::function<void(const HttpRequest&)> observer) { observer_ = std::move(observer); }

    /// Blocks until every request sent so far has its response, so that the next frame delivers them all.
    void waitUntilIdle();
    /// Hands the finished responses to their callbacks; the engine calls it once a frame.
    void deliver();

private:
    void work();

    std::function<void(const HttpRequest&)> observer_;
    /// Never touched by the worker, so a callback may hold nodes.
    std::deque<Callback> callbacks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<HttpRequest> requests_;
    std::deque<HttpResponse> responses_;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
