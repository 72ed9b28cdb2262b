#pragma once

#include <functional>
#include <string>

#include "core/net/IRevMsg.h"
#include "engine/scene/Node.h"
#include "widgets/popup/CustomPopup.h"

class ApiReply;
class FriendDataContent;

/// The challenger's side of a friend battle: it registers the challenge, waits in the friend room and, once the friend
/// has joined, gets the fight number and opens the battle. It is a node for the sake of its timers.
class FriendChallenge : public engine::Node, public IRevMsg, public CustomPopupDelegate {
public:
    struct Events {
        /// Whether the window's buttons must keep still.
        std::function<void(bool locked)> lock;
        /// The room could not be made: the rows may be pressed again, while the window's own buttons keep still.
        std::function<void()> releaseRows;
        std::function<void()> networkFailed;
    };

    explicit FriendChallenge(Events events);

    void challenge(const FriendDataContent& opponent);
    bool isWaiting() const { return challengeWaiting_; }
    /// The player gives up waiting; the server is told.
    void withdraw();
    /// The friend declined or never came; the server is not told.
    void cancelFriendBattle();

    void receiveMsg(const std::string& text) override;
    /// The waiting panel's close button.
    void onClickNegativeButton(CustomPopup* popup, int index) override;

private:
    void challengeAnswered(const ApiReply& reply, const std::string& roomName);
    void friendJoined(const std::string& profile);
    void startAnswered(const ApiReply& reply);
    void checkFriendJoin();
    void stopWaiting();
    void dismissPanel();
    /// Stops waiting, and leaves the room.
    void abandon();

    Events events_;
    engine::Weak<CustomPopup> waitingPopup_;
    int fightApplySeq_ = 0;
    int joinTickCount_ = 0;
    bool challengeWaiting_ = false;
};
