#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace server {

class Database;

/// The challenges between friends as they stand at one moment. An operation that is not allowed refuses the request.
class Challenges {
public:
    struct Notice {
        int applySeq = 0;
        /// The nickname of the other party.
        std::string name;
    };

    /// Ends the challenges that have waited too long, or whose challenger has dropped off the push channel.
    Challenges(Database& database, std::int64_t nowMs);

    /// Gives the challenge's number. It replaces any earlier one of the challenger.
    int issue(int challenger, int invitee);
    void accept(int applySeq, int userSeq);
    /// A withdrawal by the challenger, or a decline by the invitee.
    void cancel(int applySeq, int userSeq);
    /// Uses up the challenge between the two, in either direction. The acceptance may still be on its way.
    void startFight(int userSeq, int otherSeq);
    std::vector<Notice> waitingFor(int invitee);

    /// Notes that this player's device is still listening.
    void keepAlive(int userSeq);
    /// Each is given once. An invitation is held back a moment, because the challenger must reach the room first.
    std::vector<Notice> takeInvitations(int invitee);
    std::vector<Notice> takeRejections(int challenger);

private:
    /// Rejected lasts until the challenger has been told.
    enum class State { Open, Accepted, Rejected, Fought, Closed };

    struct Challenge {
        int challenger = 0;
        State state = State::Closed;
    };

    Challenge findOwn(int applySeq, int userSeq);
    void setState(int applySeq, State state);

    Database& database_;
    std::int64_t nowMs_;
};

}  // namespace server
