#pragma once

#include "PlayerState.h"
#include "ServerOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace server {

/// The server could not start; what() is one line fit for the person who started it.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something else listens on the port.
class PortTakenError : public StartError {
public:
    using StartError::StartError;
};

/// A reply on its way out. The request has been carried out by now.
struct OutgoingReply {
    std::string path;
    /// 1 for the first reply of this path since the hook was set.
    int nth = 0;
    std::string body;
    /// Set it to have the connection close where the body would begin.
    bool dropped = false;
};

/// The platform identity under which an account logs in.
struct Identity {
    std::string userType;
    std::string userId;
    /// Needed by the user types 4, 5 and 21 only.
    std::string openKey;
};

/// The game server: it listens from construction to destruction, on threads of its own. Every operation may be called
/// from any thread.
class GameServer {
public:
    using ReplyHook = std::function<void(OutgoingReply&)>;
    using RoomCheck = std::function<bool(int userSeq, int otherSeq)>;

    /// Throws StartError.
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Whether a game server, and not some other program, answers at this address.
    static bool answersAt(const std::string& baseUrl);

    int port() const;
    /// How this machine reaches it: "http://host:port", with no closing slash.
    std::string baseUrl() const;

    void setSettings(Settings settings);

    /// Tells whether the players of these user numbers share a room of the relay. Only then does a versus fight cost
    /// the opponent a heart too; until a check is set, they never do.
    void setRoomCheck(RoomCheck check);

    /// Lets a test spoil the replies that the game gets; an empty hook ends that. It runs on a thread of the server.
    void setReplyHook(ReplyHook hook);

    /// Signs a player up as the sign-up screen would, and gives the user number. Throws std::invalid_argument when the
    /// identity or the nickname is refused.
    int createPlayer(const Identity& identity, const std::string& name);
    std::optional<PlayerState> findPlayer(const std::string& name) const;
    /// Stores what `edit` leaves in the player's state; the number and the nickname stay. Throws std::invalid_argument
    /// for an unknown player or part.
    void editPlayer(const std::string& name, const std::function<void(PlayerState&)>& edit);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
