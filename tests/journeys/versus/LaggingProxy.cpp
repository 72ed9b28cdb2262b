/*
 * Relays room traffic in both directions while holding messages back by game time. A worker thread
 * runs all the networking: each accepted client gets its own connection to the relay, and each
 * direction becomes a lane with a queue of messages and the moments they fall due. Nothing leaves
 * a queue by itself; the owner has to call advance, which moves the clock and sends what is due.
 */
#include "LaggingProxy.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/use_future.hpp>
#include <list>
#include <random>
#include <thread>

#include "realtime/wire/Channel.h"

using asio::ip::tcp;
namespace wire = realtime::wire;

// Lanes, clock and random numbers are touched only by handlers on the context's thread, so they
// need no lock.
class LaggingProxy::Worker {
public:
    explicit Worker(int relayPort)
        : relay_(asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(relayPort)) {
        acceptNext();
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Worker() {
        context_.stop();
        thread_.join();
    }

    void advance(double seconds) {
        const auto release = [this, seconds] {
            now_ += seconds;
            for (Lane& lane : lanes_) {
                // Only the front is looked at, which keeps the order. If the first message is due
                // at 1.15 and the second at 1.05, neither leaves at 1.1, and both leave at 1.2.
                for (; !lane.held.empty() && lane.held.front().due <= now_; lane.held.pop_front()) {
                    lane.to->send(std::move(lane.held.front().message));
                }
                // A side that has left is passed on only once its last held messages are out.
                if (lane.ended && lane.held.empty()) lane.to->closeWhenSent("the other side left");
            }
        };
        // Waits until the worker has done the release, so what is due has been handed to its
        // channel on return. Called from the worker's own thread, it would wait forever.
        asio::post(context_, asio::use_future(release)).get();
    }

    int port() const { return port_; }

private:
    struct Held {
        double due;
        wire::Message message;
    };
    /// One direction of one connection.
    struct Lane {
        std::shared_ptr<wire::Channel> to;
        std::deque<Held> held;
        bool ended = false;
    };

    void acceptNext() {
        acceptor_.async_accept([this](std::error_code, tcp::socket accepted) {
            constexpr std::chrono::seconds kSilenceLimit{60};
            tcp::socket onward(context_);
            onward.connect(relay_);
            const auto client = std::make_shared<wire::Channel>(std::move(accepted), kSilenceLimit);
            const auto relay = std::make_shared<wire::Channel>(std::move(onward), kSilenceLimit);
            // The handlers keep references to their lanes, which stay valid because a list does
            // not move its elements as it grows.
            carry(*client, lanes_.emplace_back(Lane{relay}));
            carry(*relay, lanes_.emplace_back(Lane{client}));
            acceptNext();
        });
    }

    void carry(wire::Channel& from, Lane& lane) {
        const auto hold = [this, &lane](wire::Message message) {
            // The relay drops a client that pings before it has greeted.
            if (std::holds_alternative<wire::Ping>(message) || std::holds_alternative<wire::Hello>(message)) {
                lane.to->send(std::move(message));
            } else {
                lane.held.push_back({now_ + std::uniform_real_distribution(0.0, 0.2)(jitter_), std::move(message)});
            }
        };
        from.start({hold, [&lane](std::string_view) { lane.ended = true; }});
    }

    asio::io_context context_;
    // Port 0 lets the system choose a free one. The next member reads the choice, so it must be
    // declared after the acceptor.
    tcp::acceptor acceptor_{context_, {asio::ip::address_v4::loopback(), 0}};
    int port_ = acceptor_.local_endpoint().port();
    tcp::endpoint relay_;
    std::list<Lane> lanes_;
    // Default seeded, so it yields the same series of numbers in every run.
    std::mt19937 jitter_;
    double now_ = 0;
    std::thread thread_;
};

LaggingProxy::LaggingProxy(int relayPort) : worker_(std::make_unique<Worker>(relayPort)) {}

LaggingProxy::~LaggingProxy() = default;

std::string LaggingProxy::address() const {
    return "127.0.0.1:" + std::to_string(worker_->port());
}

void LaggingProxy::advance(double seconds) {
    worker_->advance(seconds);
}
