#pragma once

#include <memory>
#include <string>

/// Stands between room clients and a relay, and holds each message back for up to 200 ms of game time, in order.
/// Pings pass at once, so that a driver that waits for the relay is not held up in real time.
class LaggingProxy {
public:
    explicit LaggingProxy(int relayPort);
    ~LaggingProxy();

    std::string address() const;
    /// Lets game time pass, and sends on what has become due.
    void advance(double seconds);

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};
