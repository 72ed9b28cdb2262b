/*
 * Runs one relay connection on a thread of its own. That thread resolves, connects, and then owns
 * the channel, the timer and the messages sent early; callers reach it by posting to the Asio
 * context. Arriving messages go into an inbox under the mutex, where take finds them, while pings
 * are kept out of it and only record their token. Each way for the connection to fail leads to
 * end, which stops the context and wakes whoever waits on the condition variable.
 */
#include "realtime/Link.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "realtime/wire/Channel.h"

namespace realtime {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kConnectLimit = 5s;
constexpr auto kKeepAliveInterval = 1s;
constexpr auto kSilenceLimit = 10s;
constexpr auto kPartingLimit = 200ms;
/// Bounds what a flooding peer can pile up while the game is in the background.
constexpr std::size_t kLargestInbox = 4096;

/// An IPv6 address stands in brackets before its port.
std::string withoutBrackets(const std::string& host) {
    // "[::1]" has 5 characters; the 3 from position 1 are "::1".
    return host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
}

}  // namespace

class Link::Worker {
public:
    explicit Worker(const std::string& address) {
        // The last colon parts host and port: in "[::1]:80" it is at 5, which leaves "[::1]" and
        // "80".
        const std::size_t colon = address.rfind(':');
        const std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);
        resolver_.async_resolve(
            withoutBrackets(address.substr(0, colon)), port, [this](std::error_code error, const auto& found) {
                if (error) return end();
                asio::async_connect(socket_, found,
                                    [this](std::error_code failed, const tcp::endpoint&) { failed ? end() : open(); });
            });
        timer_.expires_after(kConnectLimit);
        // One limit covers resolving and connecting together. Its expiry may already be queued
        // when open runs, so channel_ is tested as well.
        timer_.async_wait([this](std::error_code cancelled) {
            if (!cancelled && !channel_) end();
        });
        // Started last, because run returns at once when no work is pending.
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Worker() {
        // Both ways lead to end, which wakes the wait below. If the connection is already over,
        // this never runs, but ended_ is set and the wait returns at once.
        asio::post(context_, [this] { channel_ ? channel_->closeWhenSent("leaving") : end(); });
        {
            std::unique_lock lock(mutex_);
            changed_.wait_for(lock, kPartingLimit, [this] { return ended_; });
        }
        context_.stop();
        // The handlers use this object, so the thread must be gone before the members are.
        thread_.join();
    }

    void send(wire::Message message) {
        asio::post(context_, [this, message = std::move(message)]() mutable {
            channel_ ? channel_->send(std::move(message)) : early_.push_back(std::move(message));
        });
    }

    std::optional<wire::Message> take() {
        const std::scoped_lock lock(mutex_);
        if (inbox_.empty()) return std::nullopt;
        wire::Message message = std::move(inbox_.front());
        inbox_.pop_front();
        return message;
    }

    bool hasEnded() {
        const std::scoped_lock lock(mutex_);
        return ended_ && inbox_.empty();
    }

    void waitUntilIdle() {
        send(wire::Ping{++lastTokenSent_});
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ended_ || lastTokenEchoed_ == lastTokenSent_; });
    }

private:
    void open() {
        channel_ = std::make_shared<wire::Channel>(std::move(socket_), kSilenceLimit);
        channel_->start({.received = [this](wire::Message message) { receive(std::move(message)); },
                         .closed = [this](std::string_view) { end(); }});
        // These go ahead of any later message, whose posted handler has to wait until this one
        // finishes.
        for (wire::Message& message : early_) channel_->send(std::move(message));
        keepAlive();
    }

    void keepAlive() {
        // Setting the expiry cancels a wait still pending, which the first time is the connect
        // limit.
        timer_.expires_after(kKeepAliveInterval);
        timer_.async_wait([this](std::error_code cancelled) {
            if (cancelled) return;
            channel_->send(wire::Ping{});
            keepAlive();
        });
    }

    void receive(wire::Message message) {
        const std::scoped_lock lock(mutex_);
        if (const auto* ping = std::get_if<wire::Ping>(&message)) {
            // The maximum keeps an echoed keep-alive ping from lowering the token that
            // waitUntilIdle looks for.
            lastTokenEchoed_ = std::max(lastTokenEchoed_, ping->token);
            changed_.notify_all();
        } else if (inbox_.size() < kLargestInbox) {
            inbox_.push_back(std::move(message));
        } else {
            // This works under the mutex because the channel posts its closed handler; called
            // directly, end would lock the same mutex again.
            channel_->close("it floods");
        }
    }

    void end() {
        context_.stop();
        const std::scoped_lock lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

    // The thread's own.
    asio::io_context context_;
    // The resolver, socket and timer are built from context_, so it must stay declared before
    // them.
    tcp::resolver resolver_{context_};
    tcp::socket socket_{context_};
    asio::steady_timer timer_{context_};
    std::shared_ptr<wire::Channel> channel_;
    std::vector<wire::Message> early_;

    // Shared, under the mutex.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<wire::Message> inbox_;
    int lastTokenEchoed_ = 0;
    bool ended_ = false;

    int lastTokenSent_ = 0;
    std::thread thread_;
};

Link::Link(const std::string& address) : worker_(std::make_unique<Worker>(address)) {}

Link::~Link() = default;

void Link::send(wire::Message message) {
    worker_->send(std::move(message));
}

std::optional<wire::Message> Link::take() {
    return worker_->take();
}

bool Link::hasEnded() const {
    return worker_->hasEnded();
}

void Link::waitUntilIdle() {
    worker_->waitUntilIdle();
}

}  // namespace realtime
