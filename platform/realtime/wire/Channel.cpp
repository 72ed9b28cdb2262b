/*
 * Carries messages over a TCP socket, each behind its length. Reading alternates between
 * readLength and readBody, writing works through a queue one message at a time, and a timer closes
 * a connection that falls silent. Every ending goes through close. There are no locks, so calls
 * must come from the thread that runs the socket's handlers; pending handlers hold a shared
 * pointer that keeps the channel alive.
 */
#include "realtime/wire/Channel.h"

#include <utility>

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

namespace realtime::wire {
namespace {

/// A whole match is a few tens of kilobytes.
constexpr std::size_t kLargestQueue = 1024 * 1024;

}  // namespace

Channel::Channel(asio::ip::tcp::socket socket, std::chrono::milliseconds silenceLimit)
    : socket_(std::move(socket)), silence_(socket_.get_executor()), silenceLimit_(silenceLimit) {
    std::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
}

// Separate from the constructor because shared_from_this needs a shared pointer that already owns
// the channel.
void Channel::start(Handlers handlers) {
    handlers_ = std::move(handlers);
    watchSilence();
    readLength();
}

void Channel::send(Message message) {
    if (!socket_.is_open() || partingReason_) return;
    outgoing_.push_back(encode(std::move(message)));
    queuedBytes_ += outgoing_.back().size();
    if (queuedBytes_ > kLargestQueue) {
        close("it does not read what it is sent");
    } else if (outgoing_.size() == 1) {
        // A queue of one means that no write is running; otherwise the running one goes on to this
        // message. Two writes at once could mix their bytes.
        writeNext();
    }
}

void Channel::close(std::string reason) {
    // A closed socket marks the end, so only the first reason is reported.
    if (!socket_.is_open()) return;
    std::error_code ignored;
    socket_.close(ignored);
    silence_.cancel();
    asio::post(socket_.get_executor(), [self = shared_from_this(), reason = std::move(reason)] {
        std::exchange(self->handlers_, {}).closed(reason);
    });
}

void Channel::closeWhenSent(std::string reason) {
    if (outgoing_.empty()) {
        close(std::move(reason));
    } else {
        partingReason_ = std::move(reason);
    }
}

void Channel::readLength() {
    incoming_.resize(kLengthBytes);
    asio::async_read(socket_, asio::buffer(incoming_), [self = shared_from_this()](std::error_code error, std::size_t) {
        if (error) return self->close("the connection ended");
        const std::size_t length = decodeLength(self->incoming_);
        if (length > kLargestMessage) return self->close("it sent too long a message");
        self->readBody(length);
    });
}

void Channel::readBody(std::size_t length) {
    incoming_.resize(length);
    asio::async_read(socket_, asio::buffer(incoming_), [self = shared_from_this()](std::error_code error, std::size_t) {
        // A read that finished just before close still arrives without an error, and handlers_ may
        // be empty by then.
        if (error || !self->socket_.is_open()) return self->close("the connection ended");
        auto message = decode(self->incoming_);
        if (!message) return self->close("it sent a malformed message");
        if (!self->partingReason_) {
            // Whole messages renew the limit, not single bytes, and none do while parting, so a
            // peer that stalls the parting is still cut off.
            self->watchSilence();
            self->handlers_.received(std::move(*message));
        }
        self->readLength();
    });
}

void Channel::writeNext() {
    const auto written = [self = shared_from_this()](std::error_code error, std::size_t) {
        if (error) return self->close("the connection ended");
        self->queuedBytes_ -= self->outgoing_.front().size();
        // Removed only now, because async_write reads from the queued bytes until it is done.
        self->outgoing_.pop_front();
        if (!self->outgoing_.empty()) return self->writeNext();
        if (self->partingReason_) self->close(*self->partingReason_);
    };
    asio::async_write(socket_, asio::buffer(outgoing_.front()), written);
}

void Channel::watchSilence() {
    // Resetting the expiry cancels the earlier wait: with a limit of 10 s and messages at 0 s and
    // 7 s, the channel closes at 17 s.
    silence_.expires_after(silenceLimit_);
    silence_.async_wait([self = shared_from_this()](std::error_code cancelled) {
        if (!cancelled) self->close("it fell silent");
    });
}

}  // namespace realtime::wire
