#pragma once

class ApiReply;
class Json;
class MainScene;

/// What the lobby asks of the game server, and what comes of the replies. A failure gives the lobby its touches back
/// and shows no message.
class LobbyExchange {
public:
    explicit LobbyExchange(MainScene& lobby) : lobby_(lobby) {}

    // The lobby stays usable during these two.
    static void requestUpdateInfo();
    static void requestPostInfo();

    void requestAttendanceCheck();
    void requestGetUserInfo(int userSeq);
    void requestTournamentCheck();
    void requestFreeReward();

    void read(const ApiReply& reply);

private:
    void readFreeChest(const ApiReply& reply);
    void readAttendance(const ApiReply& reply);
    void readTournament(const ApiReply& reply);
    static void startFriendBattle(const Json& reply);

    MainScene& lobby_;
};
