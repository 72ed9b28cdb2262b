/*
 * Connects the module to a plain socket held by the test, which plays the server, and checks the
 * order of events and messages. The fixture subscribes to the module's notifications and is its
 * message listener, and writes both into one event text, so their order relative to each other is
 * tested too. The module reports only while the stage is stepped, so the tests step until the
 * event they expect has come.
 */
#include "core/net/TcpModule.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "engine/Stage.h"
#include "engine/base/NotificationCenter.h"

namespace {

/// The module, and the server's end of a real socket.
class TcpModuleTest : public engine::Stage, public IRevMsg {
protected:
    TcpModuleTest() {
        auto& center = engine::NotificationCenter::get();
        // note() returns a function, so the second pair of brackets is what writes the event.
        center.addObserver(this, TcpModuleNotificationDidConnect, [this] { note("connected")(); });
        center.addObserver(this, TcpModuleNotificationDidFailConnection, [this] { note("failed")(); });
        center.addObserver(this, TcpModuleNotificationDidDisConnect, [this] { note("disconnected")(); });
        center.addObserver(this, TcpModuleNotificationReceivedData, [this] { ++packets_; });
        tcp_.setRevMsgListener(this);

        // Port 0 lets the system choose a free one, which is read back below. The socket is bound
        // but does not listen yet, so connections are refused until a test calls listen.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listening_, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~TcpModuleTest() override { ::close(listening_); }

    void receiveMsg(const std::string& text) override { note(text)(); }

    // Has no time limit, so the condition must be one that the steps are bound to bring about.
    void stepUntil(const std::function<bool()>& done) {
        for (; !done(); step()) std::this_thread::yield();
    }
    std::string eventsUpTo(std::string_view last) {
        stepUntil([&] { return events_.ends_with(last); });
        return takeEvents();
    }

    TcpModule& tcp_ = TcpModule::getInstance();
    int listening_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    int packets_ = 0;
};

TEST_F(TcpModuleTest, MessagesCrossWholeAndInOrder) {
    ::listen(listening_, 1);
    tcp_.connect("127.0.0.1", port_);
    // Sent before the connection has been announced. The module has to keep the text until it can
    // go out.
    tcp_.sendWithDataLength("abc");
    const int peer = ::accept(listening_, nullptr, nullptr);
    std::string framed(5, '?');
    ::recv(peer, framed.data(), framed.size(), MSG_WAITALL);
    // Two length bytes, high byte first, come before the text: 0 and 3 for "abc". The explicit 5
    // is needed because the string begins with a zero byte.
    EXPECT_EQ(framed, std::string("\0\3abc", 5));

    const auto say = [peer](const std::string& bytes) { ::send(peer, bytes.data(), bytes.size(), 0); };
    say("backgroudEnter");
    // Waits until this word has been read as a packet of its own. Alone and without an end mark it
    // is dropped; read together with the next bytes it would become part of the first message.
    stepUntil([this] { return packets_ > 0; });
    const std::string longerThanARead(5000, 'x');
    // The exclamation mark ends a message, and the empty one between two marks is skipped. The
    // long text arrives in several reads and must be put together again. The word that was dropped
    // before is an ordinary message here.
    say("a!!b!" + longerThanARead + "!backgroudEnter!z!");
    ::close(peer);
    EXPECT_EQ(eventsUpTo("disconnected"), "connected a b " + longerThanARead + " backgroudEnter z disconnected");
}

TEST_F(TcpModuleTest, FailedConnectIsAnnouncedAndTheNextOneWorks) {
    // The first address is refused because nobody listens on the port, the second cannot be used
    // at all. Both must end in the same event and leave the module ready for another try.
    for (const char* address : {"127.0.0.1", "not an address"}) {
        tcp_.connect(address, port_);
        EXPECT_EQ(eventsUpTo("failed"), "failed");
    }
    ::listen(listening_, 1);
    tcp_.connect("127.0.0.1", port_);
    EXPECT_EQ(eventsUpTo("connected"), "connected");
    // Closing from this side is announced just like a close by the server.
    tcp_.close();
    EXPECT_EQ(eventsUpTo("disconnected"), "disconnected");
}

}  // namespace
