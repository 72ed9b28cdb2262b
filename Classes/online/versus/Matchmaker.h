#pragma once

#include <functional>
#include <string>

#include "core/net/IRevMsg.h"
#include "core/scene/BattleRecords.h"
#include "engine/scene/Node.h"

class ApiReply;
class Json;

/// Finds the opponent of a league match: a player of the same league, or the computer after six seconds alone.
/// As a child of the waiting room it pumps the realtime client and takes its notices.
class Matchmaker : public engine::Node, public IRevMsg {
public:
    struct Events {
        /// The opponent record is filled, and the player's heart count is the new one.
        std::function<void(GameMode mode, const std::string& fightSeq)> matched;
        /// The search is over without a match.
        std::function<void()> stopped;
        /// Follows `stopped` when the game server could not be reached or understood.
        std::function<void()> networkFailed;
    };

    explicit Matchmaker(Events events);

    /// Starts a search.
    void requestGetRoomNumber();
    /// Ends a search without telling anyone.
    void cancel();
    /// A heart is being spent, or has been: the search can no longer be given up.
    bool isCommitted() const { return state_ == State::Requesting || state_ == State::Matched; }

    void receiveMsg(const std::string& text) override;

private:
    enum class State { Idle, Searching, Requesting, Matched };

    /// An accepted challenge has taken the connection over, which ends a search.
    void yieldToChallenge(std::string_view verb);
    void similarMaching();
    void connect() const;
    void checkRoom() const;
    void checkDummy();
    void stopTimers();
    void commit(State state);
    void stop();
    void opponentFound(const std::string& profile);
    void fightNumberReceived(const std::string& text);
    void requestBattleStart(bool real);
    void battleStartAnswered(const ApiReply& reply);
    static void createDummy(const Json& reply);
    void match(GameMode mode, const std::string& fightSeq);

    Events events_;
    State state_ = State::Idle;
    /// The player's own profile.
    std::string matchInfo_;
    int dummyCount_ = 0;
    bool isRealOpponent_ = true;
};
