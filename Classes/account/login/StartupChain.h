#pragma once

class ApiReply;

/// The requests that load everything the lobby needs. Each reply sends the next request:
/// system data, user, missions, shop list, notice board. The replies go to the general slot.
namespace StartupChain {

enum class Outcome {
    /// The next request is out, or the reply was none of the chain's.
    Waiting,
    /// Everything is in; the battle's pictures can be loaded.
    Complete,
    Failed,
    /// The same, with no message for the player.
    FailedQuietly,
};

/// The first request.
void requestGetSystemData();
/// Takes a reply that arrived and could be parsed.
Outcome onReply(const ApiReply& reply);

// These can end the chain too, but the login does not ask for them.

void getFriendInfo();
void requestGetContestInfo();
void requestGetRanking();

}  // namespace StartupChain
