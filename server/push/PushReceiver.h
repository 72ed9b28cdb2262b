#pragma once

#include <future>
#include <string>
#include <vector>

namespace server {

struct Push {
    enum class Kind { FriendFight, FriendFightReject };

    Kind kind = Kind::FriendFight;
    /// The nickname of the friend who challenges or declines.
    std::string name;
    int fightApplySeq = 0;
};

/// The device's end of the push channel.
///
/// The device makes up a push id and hands it to the game, which registers it under its login token on entering the
/// lobby. From then until that player's next login the id collects the player's pushes. The channel has no timer of
/// its own, so it works on a virtual clock too: the device calls poll() about twice a second.
class PushReceiver {
public:
    enum class Mode {
        /// poll() never waits for the network and hands over what an earlier call fetched.
        Background,
        /// poll() waits for the server's answer, so that a run repeats exactly.
        Blocking,
    };

    PushReceiver(std::string baseUrl, Mode mode);

    /// Random, alphanumeric and secret.
    const std::string& pushId() const { return pushId_; }
    /// Takes a new id, so that the pushes of a player who logged out stop.
    void reset();
    /// The pushes that are due; none when the server cannot be reached.
    std::vector<Push> poll();

private:
    std::string baseUrl_;
    Mode mode_;
    std::string pushId_;
    std::future<std::vector<Push>> inFlight_;
};

}  // namespace server
