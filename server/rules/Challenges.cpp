/*
 * Keeps challenges as database rows that move from state to state. Building the object first
 * retires the stale rows, so the methods called on it work with what is still running at the time
 * it was given. A challenge goes from Open, usually through Accepted, to Fought, or it ends as
 * Rejected, which takeRejections turns into Closed as it reads the row for the challenger.
 */
#include "rules/Challenges.h"

#include "base/Refusal.h"
#include "store/Database.h"

namespace server {
namespace {

constexpr int kHoldBackMs = 1000;
constexpr int kLifetimeMs = 60'000;
// Shorter than the lifetime, so a challenger who stops listening loses the challenge early: last
// seen at 100000, it ends for an object built after 120000.
constexpr int kSilenceMs = 20'000;

std::vector<Challenges::Notice> readNotices(Statement rows) {
    std::vector<Challenges::Notice> notices;
    while (rows.next()) notices.push_back({rows.integer(0), rows.text(1)});
    return notices;
}

}  // namespace

Challenges::Challenges(Database& database, std::int64_t nowMs) : database_(database), nowMs_(nowMs) {
    // A challenger who has never listened leaves challenger_seen_ms NULL, and only the lifetime applies.
    database_.run("UPDATE challenge SET state = ? WHERE state IN (?, ?) AND (since_ms < ? OR challenger_seen_ms < ?)",
                  State::Rejected, State::Open, State::Accepted, nowMs - kLifetimeMs, nowMs - kSilenceMs);
}

int Challenges::issue(int challenger, int invitee) {
    // Rejected is included so that the end of an old challenge is no longer reported once a new
    // one is being made.
    database_.run("UPDATE challenge SET state = ? WHERE state IN (?, ?, ?) AND challenger = ?", State::Closed,
                  State::Open, State::Accepted, State::Rejected, challenger);
    // The invitee may be on either side of a running challenge. The challenger's own were closed
    // above, so an earlier one to the same friend does not count as busy.
    const bool busy = database_.exists("SELECT 1 FROM challenge WHERE state IN (?, ?) AND ? IN (challenger, invitee)",
                                       State::Open, State::Accepted, invitee);
    require(!busy, Status::FriendBusy, "the friend is in another challenge");
    return database_.insert("INSERT INTO challenge (challenger, invitee, state, since_ms) VALUES (?, ?, ?, ?)",
                            challenger, invitee, State::Open, nowMs_);
}

void Challenges::accept(int applySeq, int userSeq) {
    const Challenge challenge = findOwn(applySeq, userSeq);
    require(challenge.challenger != userSeq, Status::NotAllowed, "only the invitee can accept");
    require(challenge.state != State::Rejected && challenge.state != State::Closed, Status::ChallengeGone,
            "the challenge has ended");
    // Accepted and Fought pass without a write, so a repeated accept, or one that arrives after
    // startFight, is not refused and does not move the state back.
    if (challenge.state == State::Open) setState(applySeq, State::Accepted);
}

void Challenges::cancel(int applySeq, int userSeq) {
    const Challenge challenge = findOwn(applySeq, userSeq);
    require(challenge.state == State::Open || challenge.state == State::Accepted, Status::ChallengeGone,
            "the challenge has ended");
    // The challenger needs no notice of their own withdrawal, so that closes at once. Rejected
    // keeps the row for takeRejections to report.
    setState(applySeq, challenge.challenger == userSeq ? State::Closed : State::Rejected);
}

void Challenges::startFight(int userSeq, int otherSeq) {
    // The three plain marks take the numbers 1 to 3, so ?4 and ?5 are the two players, whichever
    // of them challenged.
    const int started = database_.run(
        "UPDATE challenge SET state = ? WHERE state IN (?, ?) "
        "AND ((challenger = ?4 AND invitee = ?5) OR (challenger = ?5 AND invitee = ?4))",
        State::Fought, State::Open, State::Accepted, userSeq, otherSeq);
    require(started > 0, Status::ChallengeGone, "there is no challenge between the two");
}

std::vector<Challenges::Notice> Challenges::waitingFor(int invitee) {
    return readNotices(database_.query(
        "SELECT apply_seq, name FROM challenge JOIN player ON user_seq = challenger WHERE state = ? AND invitee = ?",
        State::Open, invitee));
}

void Challenges::keepAlive(int userSeq) {
    database_.run("UPDATE challenge SET challenger_seen_ms = ? WHERE state IN (?, ?) AND challenger = ?", nowMs_,
                  State::Open, State::Accepted, userSeq);
}

std::vector<Challenges::Notice> Challenges::takeInvitations(int invitee) {
    // Marking and reading are one statement, so an invitation is not returned twice. With
    // push_wanted off the row stays unmarked, and waitingFor still shows it. Issued at 5000, it
    // can be taken from 6000 on.
    return readNotices(
        database_.query("UPDATE challenge SET pushed = 1 WHERE state = ? AND invitee = ? AND NOT pushed "
                        "AND since_ms <= ? AND (SELECT push_wanted FROM player WHERE user_seq = invitee) "
                        "RETURNING apply_seq, (SELECT name FROM player WHERE user_seq = challenger)",
                        State::Open, invitee, nowMs_ - kHoldBackMs));
}

std::vector<Challenges::Notice> Challenges::takeRejections(int challenger) {
    return readNotices(
        database_.query("UPDATE challenge SET state = ? WHERE state = ? AND challenger = ? "
                        "RETURNING apply_seq, (SELECT name FROM player WHERE user_seq = invitee)",
                        State::Closed, State::Rejected, challenger));
}

Challenges::Challenge Challenges::findOwn(int applySeq, int userSeq) {
    Statement row =
        database_.query("SELECT challenger, state FROM challenge WHERE apply_seq = ? AND ? IN (challenger, invitee)",
                        applySeq, userSeq);
    require(row.next(), Status::NotAllowed, "the challenge is not the player's");
    // The state is stored as the enum's number, so reordering State would change the meaning of
    // rows already written.
    return {row.integer(0), static_cast<State>(row.integer(1))};
}

// Also restarts the lifetime: an accepted challenge gets a full minute from its acceptance.
void Challenges::setState(int applySeq, State state) {
    database_.run("UPDATE challenge SET state = ?, since_ms = ? WHERE apply_seq = ?", state, nowMs_, applySeq);
}

}  // namespace server
