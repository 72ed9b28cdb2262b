#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/IRevMsg.h"
#include "engine/base/Singleton.h"

inline constexpr std::string_view TcpModuleNotificationDidConnect = "TcpModuleNotificationDidConnect";
inline constexpr std::string_view TcpModuleNotificationDidFailConnection = "TcpModuleNotificationDidFailConnection";
inline constexpr std::string_view TcpModuleNotificationDidDisConnect = "TcpModuleNotificationDidDisConnect";
/// Its text is the packet.
inline constexpr std::string_view TcpModuleNotificationReceivedData = "TcpModuleNotificationReceivedData";

/// One chunk of bytes.
using TcpPacket = std::string;

/// A plain TCP client with a reader and a sender thread. What happens on the connection reaches the main thread as
/// notifications, in order; the received text is split at "!" and handed to one listener.
class TcpModule : public engine::Singleton<TcpModule>, public engine::Tracked {
public:
    enum class State { Connected = 0, Failed = 1, Disconnected = 2, Connecting = 3 };

    TcpModule();
    ~TcpModule() override;

    static std::vector<std::string> getTokens(std::string_view text, std::string_view delimiters);
    /// High byte first.
    static std::array<char, 2> byteFromInt16(std::uint16_t value);
    static std::uint16_t int16FromByte(const std::array<char, 2>& bytes);
    static void sleepMillis(int milliseconds);

    /// `ipText` is a dotted IPv4 address. An earlier connection is dropped.
    void connect(const std::string& ipText, int port);
    void send(std::string_view data);
    /// Puts the length in front, in two bytes. Longer data is logged and not sent.
    void sendWithDataLength(std::string_view data);
    /// Also drops the listener. The disconnection is announced like any other.
    void close();

    void setRevMsgListener(IRevMsg* listener) { listener_ = listener; }
    State getState() const { return state_; }
    void setState(State state);

private:
    class Connection;

    void announce(State state);
    void receiveServerData(const TcpPacket& packet);

    std::unique_ptr<Connection> connection_;
    engine::Weak<IRevMsg> listener_;
    /// What has come of a message whose "!" has not.
    std::string unfinished_;
    State state_ = State::Connecting;
};
