#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/net/IRevMsg.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "online/referee/RefereeOutput.h"
#include "realtime/Client.h"

class FightThread;

namespace engine {
class Node;
}

inline constexpr std::string_view friendRoomInfix = "A1Z2H3";

/// The room in which a challenger and the invited friend meet.
std::string FriendRoomName(std::string_view challenger, std::string_view invited);

/// The game's one door to the realtime service. It turns the client's callbacks into a ConnectionNotice for the
/// screens, carries the texts of a match between its two clients and, on the master client, feeds the referee.
class LoadBalancingListener : public engine::Singleton<LoadBalancingListener>,
                              public realtime::Listener,
                              public RefereeOutput {
public:
    /// Starts with a client for the host's settings.
    LoadBalancingListener();
    ~LoadBalancingListener() override;

    void init(std::unique_ptr<realtime::Client> client);
    realtime::Client& getClient() { return *client_; }
    /// Pumps the client once; every notice and message is delivered from here.
    static void service();
    /// Has `screen` call service every 0.03 s, as each screen that may receive traffic must.
    static void scheduleService(engine::Node& screen);
    static void unscheduleService(engine::Node& screen);

    /// The screen receiver; null detaches it.
    void setRevMsgListener(IRevMsg* receiver) { revMsgListener_ = receiver; }
    IRevMsg* getRevMsgListener() const { return revMsgListener_.get(); }
    void setfriendRevMsgListener(IRevMsg* receiver) { friendRevMsgListener_ = receiver; }
    /// Whether a battle scene is running.
    void setPlayGame(bool playing) { isPlayGame_ = playing; }
    void setIsFriendFight(bool friendFight) { isFriendFight_ = friendFight; }
    bool getIsFriendFight() const { return isFriendFight_; }

    /// Connects if need be, then joins the lobby of the player's league or, for a friend challenge, `room`.
    void connect(const std::string& profile, int userSeq, const std::string& room);
    /// Asks for a random room, and creates one if there is none. `count` is only logged.
    void checkRoom(int count);
    /// Closes and leaves the room, and disconnects.
    void outRoom();
    /// Enters the room that the game record names, in friend mode, as the local player.
    void joinFriendRoom();
    /// Ends a challenge that will have no result screen: leaves the room and turns friend mode off.
    void leaveFriendRoom();
    bool isInFullRoom() const;
    void sendRoomReq(const std::string& fightSeq);

    /// Hands one input of the local player to the referee, wherever that runs.
    void checkMsg(std::string_view text);
    /// One tick of the referee.
    void fightStart();
    /// Null except on the master client of a match.
    FightThread* getFightThread() const { return fightThread_.get(); }

    void sendMsg(std::string_view text) override;
    void sendDifferentMsg(std::string_view own, std::string_view other) override;
    void sendPlayerMsg(std::string_view text) override;
    void sendMasterMsg(std::string_view text) override;

private:
    void connectReturn(realtime::ErrorCode error) override;
    void disconnectReturn() override;
    void joinLobbyReturn() override;
    void joinRandomRoomReturn(realtime::ErrorCode error) override;
    void createRoomReturn(realtime::ErrorCode error) override;
    void joinOrCreateRoomReturn(realtime::ErrorCode error) override;
    void joinRoomEventAction(const realtime::Player& player) override;
    void leaveRoomEventAction(int playerNumber) override;
    void customEventAction(int playerNumber, int eventCode, const realtime::Properties& payload) override;

    void openConnection();
    void joinLeagueLobby();
    void afterRoomJoined();
    void startMatch();
    void raise(const char* key, std::string_view value);
    /// Logs when there is none.
    bool hasScreenReceiver() const;
    /// To the friend receiver if `toFriend`, else to the screen's.
    void deliver(std::string_view text, bool toFriend = false) const;
    bool isChallengeBeforeBattle() const { return isFriendFight_ && !isPlayGame_; }

    std::unique_ptr<realtime::Client> client_;
    engine::Ref<FightThread> fightThread_;
    engine::Weak<IRevMsg> revMsgListener_;
    engine::Weak<IRevMsg> friendRevMsgListener_;
    std::string roomName_;
    int currentUser_ = 0;
    bool isOpponentLeft_ = false;
    bool isPlayGame_ = false;
    bool isFriendFight_ = false;
};
