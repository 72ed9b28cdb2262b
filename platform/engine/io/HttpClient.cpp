/*
 * Queues HTTP requests for one worker thread, which runs them through libcurl one at a time, and
 * hands the results back on the caller's thread. send stores a callback and a request, work
 * fetches the front request and stores its response, and deliver pairs the oldest response with
 * the oldest callback. The mutex covers requests and responses but not the callbacks, so send and
 * deliver must be called from the same thread.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace engine {
namespace {

/// Far above any reply or picture that the game asks for.
constexpr std::size_t kLargestBody = std::size_t{32} << 20;
constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 30;
constexpr int kPollMillis = 20;

std::size_t appendToBody(const char* data, std::size_t /*one*/, std::size_t length, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Accepting fewer bytes than offered makes libcurl end the transfer with a write error, so a
    // body that would pass 32 MiB fails instead of growing.
    if (body.size() + length > kLargestBody) return 0;
    body.append(data, length);
    return length;
}

/// Runs the transfer to its end, unless `stopping` is raised first.
CURLcode perform(CURL* transfer, const std::atomic<bool>& stopping) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), transfer);
    int active = 1;
    // The multi interface returns between steps, so the flag is looked at again after each wait of
    // at most 20 ms. One blocking call would hold up shutdown for as long as the transfer lasts.
    while (!stopping && curl_multi_perform(multi.get(), &active) == CURLM_OK && active > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMillis, nullptr);
    }
    int left = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &left);
    // No message means that the loop ended before the transfer did. The result is copied here
    // because removing the handle invalidates the message.
    const CURLcode result = done != nullptr ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpResponse fetch(const HttpRequest& request, const std::atomic<bool>& stopping) {
    HttpResponse response{.tag = request.tag};
    // The empty value stops libcurl from adding Expect: 100-continue to larger posts and waiting
    // for the server's consent.
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    for (const std::string& line : request.headers) lines = curl_slist_append(lines, line.c_str());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(lines, curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);

    CURL* transfer = handle.get();
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    // Picture addresses come from the server; none may reach a local file.
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps libcurl from using signals for its timeouts, which does not work reliably with several
    // threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTotalSeconds);
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        // libcurl keeps this pointer without copying the body, so the request must outlive the
        // transfer. The size set above lets the body contain null bytes.
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.c_str());
    } else {
        // Redirects are followed for Get alone; a Post answered with 302 ends with the error "HTTP
        // status 302".
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, 5L);
    }

    const CURLcode result = perform(transfer, stopping);
    long code = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &code);
    response.code = static_cast<int>(code);
    // Integer division picks the class of the code: 204 / 100 is 2, 304 / 100 is 3. A timeout
    // after a 200 header still counts as failed, though the code stays 200.
    response.succeeded = result == CURLE_OK && code / 100 == 2;
    if (!response.succeeded) {
        response.error = result == CURLE_OK ? fmt::format("HTTP status {}", code) : curl_easy_strerror(result);
    }
    return response;
}

}  // namespace

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::thread([this] { work(); });
}

HttpClient::~HttpClient() {
    {
        const std::scoped_lock lock(mutex_);
        // Raised under the lock, or the worker could test the flag, miss the notification and then
        // sleep for good.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
    curl_global_cleanup();
}

void HttpClient::send(HttpRequest request, Callback callback) {
    if (observer_) observer_(request);
    // An empty callback is queued as well, or later responses would reach the wrong one.
    callbacks_.push_back(std::move(callback));
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
    changed_.notify_all();
}

void HttpClient::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // The worker leaves a request in the queue until its response is stored, so an empty queue
    // also means that none is in flight.
    changed_.wait(lock, [this] { return requests_.empty(); });
}

void HttpClient::deliver() {
    std::unique_lock lock(mutex_);
    // Counted first: the response to a request that a callback sends belongs to a later frame.
    for (std::size_t ready = responses_.size(); ready > 0; --ready) {
        const HttpResponse response = std::move(responses_.front());
        responses_.pop_front();
        // Released for the callback, which may call send, and send takes the same mutex.
        lock.unlock();
        const Callback callback = std::move(callbacks_.front());
        callbacks_.pop_front();
        if (callback) callback(response);
        lock.lock();
    }
}

void HttpClient::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        // Tested before the queue is read, so requests still waiting at shutdown are dropped
        // without a response.
        if (stopping_) return;
        const HttpRequest request = requests_.front();
        lock.unlock();
        HttpResponse response = fetch(request, stopping_);
        lock.lock();
        requests_.pop_front();
        responses_.push_back(std::move(response));
        changed_.notify_all();
    }
}

}  // namespace engine
