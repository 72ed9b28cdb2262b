#include "core/net/TcpModule.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "core/text/StringUtils.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr std::size_t kReadSize = 4096;
constexpr std::size_t kLongestMessage = std::size_t{1} << 20;
constexpr auto kPauseAfterPacket = std::chrono::milliseconds(100);
/// Bounds a connect, and a send to a server that does not read.
constexpr timeval kSocketPatience{.tv_sec = 5, .tv_usec = 0};
constexpr std::string_view kBackgroundNotice = "backgroudEnter";

}  // namespace

/// One socket and its two threads. What they report is dropped once the connection is gone.
class TcpModule::Connection : public Tracked {
public:
    Connection(TcpModule& module, const std::string& ipText, int port)
        : module_(module), socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        reader_ = std::thread([this, ipText, port] { read(ipText, port); });
        sender_ = std::thread([this] { sendQueued(); });
    }

    ~Connection() override {
        shutDown();
        reader_.join();
        sender_.join();
        if (socket_ >= 0) ::close(socket_);
    }

    void queue(TcpPacket packet) {
        const std::scoped_lock lock(mutex_);
        sendQueue_.push_back(std::move(packet));
        changed_.notify_all();
    }

    int shutDown() {
        const std::scoped_lock lock(mutex_);
        over_ = true;
        changed_.notify_all();
        return ::shutdown(socket_, SHUT_RDWR);
    }

private:
    bool open(const std::string& ipText, int port) {
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &kSocketPatience, sizeof kSocketPatience);
        if (::inet_pton(AF_INET, ipText.c_str(), &server.sin_addr) != 1 ||
            ::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            logLine(socket_ < 0 ? "Socket open was failed." : "Socket connect was failed.");
            return false;
        }
        const std::scoped_lock lock(mutex_);
        connected_ = !over_;
        changed_.notify_all();
        return connected_;
    }

    void read(const std::string& ipText, int port) {
        if (!open(ipText, port)) {
            shutDown();
            log("failed creating socket");
            return report(State::Failed);
        }
        report(State::Connected);
        std::array<char, kReadSize> buffer{};
        ssize_t count = 0;
        while ((count = ::recv(socket_, buffer.data(), buffer.size(), 0)) > 0) {
            Director::get().post(guarded(this, [packet = TcpPacket(buffer.data(), count)] {
                NotificationCenter::get().post(TcpModuleNotificationReceivedData, packet);
            }));
        }
        logLine(count == 0 ? "Disconnected" : "Force disconnected");
        shutDown();
        report(State::Disconnected);
    }

    void sendQueued() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return over_ || (connected_ && !sendQueue_.empty()); });
            if (over_) return;
            const TcpPacket packet = std::move(sendQueue_.front());
            sendQueue_.pop_front();
            lock.unlock();
            if (::send(socket_, packet.data(), packet.size(), MSG_NOSIGNAL) != std::ssize(packet)) {
                // The reader then sees the end of the stream, and reports it.
                log("send failed");
                shutDown();
            }
            lock.lock();
            changed_.wait_for(lock, kPauseAfterPacket, [this] { return over_; });
        }
    }

    void report(State state) {
        Director::get().post(guarded(this, [&module = module_, state] { module.announce(state); }));
    }

    TcpModule& module_;
    const int socket_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<TcpPacket> sendQueue_;
    bool connected_ = false;
    bool over_ = false;
    std::thread reader_;
    std::thread sender_;
};

TcpModule::TcpModule() = default;

TcpModule::~TcpModule() = default;

std::vector<std::string> TcpModule::getTokens(std::string_view text, std::string_view delimiters) {
    return StringUtils::tokenize(text, delimiters);
}

std::array<char, 2> TcpModule::byteFromInt16(std::uint16_t value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::uint16_t TcpModule::int16FromByte(const std::array<char, 2>& bytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1]));
}

void TcpModule::sleepMillis(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TcpModule::connect(const std::string& ipText, int port) {
    connection_.reset();
    unfinished_.clear();
    setState(State::Connecting);
    connection_ = std::make_unique<Connection>(*this, ipText, port);
    NotificationCenter::get().addObserver(this, TcpModuleNotificationReceivedData,
                                          [this](const TcpPacket& packet) { receiveServerData(packet); });
}

void TcpModule::send(std::string_view data) {
    log("tcp send: {}", data);
    if (connection_) connection_->queue(TcpPacket(data));
}

void TcpModule::sendWithDataLength(std::string_view data) {
    if (data.size() > std::numeric_limits<std::uint16_t>::max()) {
        log("tcp: {} bytes do not fit a frame and were not sent", data.size());
        return;
    }
    const auto length = byteFromInt16(static_cast<std::uint16_t>(data.size()));
    send(std::string(length.begin(), length.end()).append(data));
}

void TcpModule::close() {
    NotificationCenter::get().removeObserver(this, TcpModuleNotificationReceivedData);
    listener_.reset();
    if (connection_) log("shutdown UnixSocket: {}", connection_->shutDown());
}

void TcpModule::setState(State state) {
    if (std::exchange(state_, state) != state) log("changed stat {}", static_cast<int>(state));
}

void TcpModule::announce(State state) {
    setState(state);
    NotificationCenter::get().post(state == State::Connected ? TcpModuleNotificationDidConnect
                                   : state == State::Failed  ? TcpModuleNotificationDidFailConnection
                                                             : TcpModuleNotificationDidDisConnect);
}

void TcpModule::receiveServerData(const TcpPacket& packet) {
    if (state_ != State::Connected) return;
    log("tcp received: {}", packet);
    if (unfinished_.empty() && getTokens(packet, "!") == std::vector{std::string(kBackgroundNotice)}) return;

    unfinished_ += packet;
    // Without a "!" this is 0: the search gives the largest size, which wraps.
    const std::size_t whole = unfinished_.rfind('!') + 1;
    const std::vector<std::string> messages = getTokens(std::string_view(unfinished_).substr(0, whole), "!");
    unfinished_.erase(0, whole);
    for (const std::string& message : messages) {
        if (listener_) listener_->receiveMsg(message);
    }
    if (unfinished_.size() > kLongestMessage) {
        log("tcp: closing, because the server sends a message without end");
        close();
    }
}
