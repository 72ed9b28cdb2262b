#pragma once

#include <memory>
#include <optional>
#include <string>

#include "realtime/wire/Message.h"

namespace realtime {

/// One connection to the relay, worked by a thread of its own, which also keeps it alive.
class Link {
public:
    /// Starts connecting to "host:port"; messages may be sent at once.
    explicit Link(const std::string& address);
    /// Gives what is still unsent a moment to leave.
    ~Link();

    void send(wire::Message message);
    /// The oldest message that has arrived and not been taken.
    std::optional<wire::Message> take();
    /// Whether the connection is over and every message has been taken.
    bool hasEnded() const;
    /// Blocks until the relay has answered all that was sent, and all that it sent before has arrived.
    void waitUntilIdle();

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace realtime
