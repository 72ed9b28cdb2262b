#pragma once

#include "GameServer.h"
#include "base/Json.h"
#include "base/Refusal.h"
#include "base/Time.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace server {

inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump();
}

inline void PrintTo(Status status, std::ostream* out) {
    *out << static_cast<int>(status);
}

/// A logged-in player, who talks to the server over HTTP as the game does.
struct Client {
    std::string baseUrl;
    std::string name;
    int userSeq = 0;
    std::string token;

    /// Adds the token to the form.
    Json post(const std::string& path, const std::string& form = "") const;
    /// Like post(), for a request that has to succeed.
    Json ok(const std::string& path, const std::string& form = "") const;
    Status status(const std::string& path, const std::string& form = "") const;
    Json shopList() const;
};

/// A server in memory, on a free port and a clock that moves only when told.
class ServerFixture : public testing::Test {
protected:
    /// Ten in the morning, UTC, on the first day of an event week.
    static constexpr Time kStart = 2970 * Time{kWeek.seconds} + 10 * 3600;

    ServerFixture() : gameServer(std::make_unique<GameServer>(options())) {}

    ServerOptions options();
    void pass(int seconds) { now_ += seconds; }
    /// Someone without a token.
    Client stranger() const { return {gameServer->baseUrl()}; }
    Client logIn(const std::string& guestId) const;
    Client join(const std::string& name);
    PlayerState stateOf(const Client& client) const { return gameServer->findPlayer(client.name).value(); }
    void edit(const Client& client, const std::function<void(PlayerState&)>& change) {
        gameServer->editPlayer(client.name, change);
    }
    /// Sends a request whose reply hands things over, and expects that what the game would make of the reply is what
    /// the server now holds.
    Json collect(const Client& client, const std::string& path, const std::string& form = "") const;
    std::string logged();

private:
    std::atomic<Time> now_ = kStart;
    std::mutex logMutex_;
    std::string log_;

protected:
    std::unique_ptr<GameServer> gameServer;
};

/// The element of an array whose `key` is `value`; the test fails when there is none.
Json rowOf(const Json& rows, std::string_view key, const Json& value);
std::vector<int> columnOf(const Json& rows, std::string_view key);

}  // namespace server
