#pragma once

#include <string>
#include <vector>

#include "journeys/lobby/LobbyJourney.h"

/// What a friend's challenge shows the player.
inline const Find kInvitation{.type = "PushNotification"};
inline const Find kYes{.text = "Yes"};
inline const Find kNo{.text = "No"};
inline const Find kWaiting{.text = "Waiting for opponent"};
inline const Find kCancelled{.text = "Your friend cancelled"};

/// A player in the lobby, whom friends challenge.
class InvitationJourney : public LobbyJourney {
protected:
    InvitationJourney() { signIn(game); }

    /// The device hands the game a friend's challenge.
    void push(const std::string& name, const std::string& applySeq) {
        game.java("receivePushFriendFight", {name, std::string("0"), applySeq});
    }
    /// The same, and the invitation slides into place.
    void showPush(const std::string& name, const std::string& applySeq) {
        push(name, applySeq);
        game.stepSeconds(0.6);
    }
    std::vector<std::string> answers() const { return game.log().requests(api::kGameAcceptDecline); }
};
