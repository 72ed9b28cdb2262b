#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// The "status" of a reply. The game has a message of its own for those from 112 on.
enum class Status {
    Ok = 0,
    BadRequest = 100,
    BadLogin = 101,
    NotAllowed = 102,
    NoHeart = 103,
    ServerFault = 109,
    NotEnoughCash = 112,
    NotEnoughCopies = 114,
    NotEnoughGold = 116,
    NameTaken = 119,
    OrderUnknown = 129,
    OrderSettled = 130,
    ChallengeGone = 134,
    NameRejected = 135,
    NoContest = 152,
    MailGone = 205,
    NotEnoughCashForResource = 208,
    FriendBusy = 212,
};

/// Ends a request with a status other than 0 and undoes whatever it changed. The reason is logged, so it never quotes
/// what the client sent.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status_(status) {}

    Status status() const { return status_; }

private:
    Status status_;
};

inline void require(bool condition, Status otherwise, const char* reason) {
    if (!condition) throw Refusal(otherwise, reason);
}

}  // namespace server
