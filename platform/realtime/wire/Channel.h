#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>

#include "realtime/wire/Message.h"

namespace realtime::wire {

/// Whole messages over one socket, in both directions. It closes itself when the other end speaks nonsense, falls
/// silent or stops reading. Use it only from the thread that runs the socket's context.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    struct Handlers {
        std::function<void(Message)> received;
        /// Called once, and never inside send or close.
        std::function<void(std::string_view reason)> closed;
    };

    Channel(asio::ip::tcp::socket socket, std::chrono::milliseconds silenceLimit);

    void start(Handlers handlers);
    void send(Message message);
    void close(std::string reason);
    /// Takes no more messages, and closes once those already given to send are written.
    void closeWhenSent(std::string reason);

private:
    void readLength();
    void readBody(std::size_t length);
    void writeNext();
    void watchSilence();

    asio::ip::tcp::socket socket_;
    asio::steady_timer silence_;
    std::chrono::milliseconds silenceLimit_;
    Handlers handlers_;
    std::string incoming_;
    std::deque<std::string> outgoing_;
    std::size_t queuedBytes_ = 0;
    std::optional<std::string> partingReason_;
};

}  // namespace realtime::wire
