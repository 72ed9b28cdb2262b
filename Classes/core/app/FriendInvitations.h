#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/net/IRevMsg.h"
#include "core/net/ServerRequest.h"
#include "online/friends/PushNotification.h"

class CustomPopup;

/// The invited side of a friend's challenge, over whatever screen is running: it shows the invitation, gives the server
/// the answer, and follows the friend room until the fight number starts the battle.
class FriendInvitations : public PushNotificationDelegate, public IRevMsg, public IHttpRequestListener {
public:
    /// `text` is "nickname:unused:fight_apply_seq".
    void receivePush(const std::string& text);
    /// The friend whom this player challenged has declined.
    static void receiveFriendFightReject();
    /// Of the server's list of waiting challenges.
    void showFirstOf(const Json& challenges);

    void onClickPositiveButton(PushNotification* popup, int index) override;
    void onClickNegativeButton(PushNotification* popup, int index) override;
    /// The notices of the friend room.
    void receiveMsg(const std::string& text) override;
    /// The server's reply to the player's answer.
    void httpRequestListener(const ApiReply& reply) override;

private:
    enum class Choice { None = 0, Accept = 1, Decline = 2 };
    enum class Wait { None, ForProfile, ForFightNumber };
    struct Challenge {
        std::string challenger;
        int fightApplySeq = 0;
    };

    void invite(const Challenge& challenge);
    void createPopup(std::string_view title, std::string_view message);
    /// Between two screens a challenge waits for the one where the player lands.
    void hold(const Challenge& challenge);
    void showOnLanding();
    /// Takes the invitation off a screen that starts to leave, for the one where the player lands.
    void followThePlayer(PushNotification& popup);
    bool isAsking() const;
    void requestFriendFightChoice(Choice choice);
    void startBattle(std::string_view notice);
    void closeWaitingPanel();
    /// Gives an accepted challenge up.
    void endWait();
    void friendCancelled();

    engine::Weak<PushNotification> invitation_;
    engine::Weak<CustomPopup> waitingPopup_;
    /// The one that the invitation asks about.
    Challenge asked_;
    std::optional<Challenge> held_;
    /// A list of waiting challenges that was asked for before the answer still names it.
    std::optional<int> answeredSeq_;
    Choice friendFightChoice_ = Choice::None;
    Wait wait_ = Wait::None;
};
