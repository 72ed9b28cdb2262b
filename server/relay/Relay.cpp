/*
 * Runs the network side of the relay: one thread drives an asio context that accepts clients and
 * gives each a channel and a number. Messages from a channel go to the RoomRegistry, which decides
 * who hears what and answers through a callback that looks up the receiver's channel by number. A
 * mutex guards the registry, because shareRoom() may be called from other threads. The Relay class
 * itself only forwards to Impl.
 */
#include "relay/Relay.h"

#include <fmt/core.h>

#include <asio/io_context.hpp>
#include <map>
#include <mutex>
#include <thread>

#include "GameServer.h"
#include "base/Hosts.h"
#include "realtime/wire/Channel.h"
#include "relay/RoomRegistry.h"

namespace server {

using asio::ip::tcp;
namespace wire = realtime::wire;

class Relay::Impl {
public:
    explicit Impl(RelayOptions options)
        : options_(std::move(options)),
          rooms_(options_.appId, options_.appVersion, [this](RoomRegistry::ClientId to, wire::Message message) {
              channels_.at(to)->send(std::move(message));
          }) {
        // Listening comes first, so that a failure throws while there is no thread to clean up.
        // The first accept must be pending before run() starts, since run() returns as soon as it
        // has no work.
        listen();
        acceptNext();
        thread_ = std::thread([this] { context_.run(); });
    }

    // The join must follow stop(), because the pending accept would otherwise keep run() going.
    // Destroying a thread that is still joinable would terminate the process.
    ~Impl() {
        context_.stop();
        thread_.join();
    }

    const tcp::endpoint& endpoint() const { return endpoint_; }

    bool shareRoom(const std::string& playerName, const std::string& otherName) {
        const std::scoped_lock lock(roomsMutex_);
        return rooms_.shareRoom(playerName, otherName);
    }

private:
    void listen() try {
        acceptor_ = tcp::acceptor(
            context_, {asio::ip::make_address(options_.bindAddress), static_cast<asio::ip::port_type>(options_.port)});
        // Read back from the socket, so that port 0 turns into the port the system picked.
        endpoint_ = acceptor_.local_endpoint();
    } catch (const std::system_error& error) {
        const std::string reason = fmt::format("the relay cannot listen on {}:{}: {}", options_.bindAddress,
                                               options_.port, error.code().message());
        if (error.code() == asio::error::address_in_use) throw PortTakenError(reason);
        throw StartError(reason);
    }

    // Keeps one accept pending at a time: each completion starts the next, at once after a success
    // and after a second's pause following an error.
    void acceptNext() {
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error) {
                admit(std::move(socket));
                return acceptNext();
            }
            // Out of descriptors, most likely: trying again at once would only spin.
            log("the relay cannot accept a client: " + error.message());
            retry_.expires_after(std::chrono::seconds(1));
            retry_.async_wait([this](std::error_code) { acceptNext(); });
        });
    }

    void admit(tcp::socket socket) {
        // Numbers start at 1 and are not reused, so a late message cannot reach a newer client by
        // mistake.
        const RoomRegistry::ClientId id = ++lastClient_;
        const auto& channel = channels_[id] = std::make_shared<wire::Channel>(std::move(socket), options_.silenceLimit);
        channel->start({
            .received =
                [this, id](const wire::Message& message) {
                    const std::scoped_lock lock(roomsMutex_);
                    // A refused Hello has been given its Welcome with the error code by now, so
                    // the channel is asked to close only after sending.
                    if (!rooms_.receive(id, message)) channels_.at(id)->closeWhenSent("it was refused");
                },
            .closed =
                [this, id](std::string_view reason) {
                    log(fmt::format("relay client {} left: {}", id, reason));
                    const std::scoped_lock lock(roomsMutex_);
                    // The registry forgets the client under the same lock as the channel goes. A
                    // member left behind without a channel would make at() throw in the send
                    // callback.
                    rooms_.remove(id);
                    channels_.erase(id);
                },
        });
    }

    void log(std::string_view line) const {
        if (options_.log) options_.log(line);
    }

    // Members are initialised in this order: rooms_ reads options_, and the acceptor and timer
    // need context_. Destruction runs backwards, so the channels and their sockets go before the
    // context.
    RelayOptions options_;
    asio::io_context context_;
    tcp::acceptor acceptor_{context_};
    asio::steady_timer retry_{context_};
    tcp::endpoint endpoint_;
    std::map<RoomRegistry::ClientId, std::shared_ptr<wire::Channel>> channels_;
    RoomRegistry::ClientId lastClient_ = 0;
    std::mutex roomsMutex_;
    RoomRegistry rooms_;
    std::thread thread_;
};

Relay::Relay(RelayOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Relay::~Relay() = default;

int Relay::port() const {
    return impl_->endpoint().port();
}

std::string Relay::address() const {
    return hostAndPort(impl_->endpoint().address().to_string(), port());
}

bool Relay::shareRoom(const std::string& playerName, const std::string& otherName) const {
    return impl_->shareRoom(playerName, otherName);
}

}  // namespace server
