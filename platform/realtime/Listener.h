#pragma once

#include "realtime/wire/Room.h"

namespace realtime {

/// What a Client reports. Every call comes from inside Client::service, and may use the client's operations.
class Listener {
public:
    virtual ~Listener() = default;

    /// Once for each connect that is not given up by a disconnect.
    virtual void connectReturn(ErrorCode error) = 0;
    /// After a disconnect, and when an established connection drops.
    virtual void disconnectReturn() = 0;
    virtual void joinLobbyReturn() = 0;

    virtual void joinRandomRoomReturn(ErrorCode error) = 0;
    virtual void createRoomReturn(ErrorCode error) = 0;
    virtual void joinOrCreateRoomReturn(ErrorCode error) = 0;

    /// Also for the local player, right after the answer that let it in.
    virtual void joinRoomEventAction(const Player& player) = 0;
    virtual void leaveRoomEventAction(int playerNumber) = 0;
    virtual void customEventAction(int playerNumber, int eventCode, const Properties& payload) = 0;
};

}  // namespace realtime
