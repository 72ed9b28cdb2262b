/*
 * Gives the game server a room check that asks the relay, with user numbers as text.
 */
#include "Backend.h"

namespace server {

Backend::Backend(const ServerOptions& options, int relayPort)
    : gameServer_(options), relay_({.bindAddress = options.bindAddress, .port = relayPort, .log = options.log}) {
    gameServer_.setRoomCheck([this](int userSeq, int otherSeq) {
        return relay_.shareRoom(std::to_string(userSeq), std::to_string(otherSeq));
    });
}

Backend::~Backend() {
    // Members go in reverse order, so the relay is destroyed while the game server still serves
    // requests that could call the check.
    gameServer_.setRoomCheck({});
}

}  // namespace server
