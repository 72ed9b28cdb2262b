/*
 * Drives a league search as a state machine that advances on the realtime client's notices, on
 * timers and on the game server's reply. A search connects, asks for a room and then splits by
 * role: the room's master pays for the fight with a server request and passes on the fight number,
 * while the guest waits for that number. A master left alone long enough makes the same request
 * for a computer opponent. Both roles end in match(), once the opponent record and the heart count
 * are up to date. An accepted challenge overrides all of this, so it is tested before anything
 * else.
 */
#include "online/versus/Matchmaker.h"

#include "core/app/GameAnalytics.h"
#include "core/net/ServerRequest.h"
#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "engine/base/Log.h"
#include "online/ConnectionNotice.h"
#include "online/LoadBalancingListener.h"
#include "online/MatchProfileMessage.h"
#include "online/friends/PushNotification.h"
#include "widgets/topbar/HeartRefill.h"

using namespace engine;

namespace {

// Timers are found again by these names, so a new one must also be added to the list in
// stopTimers().
constexpr std::string_view kDummyTimer = "checkDummy";
constexpr std::string_view kRoomTimer = "checkRoom";
constexpr std::string_view kInvitationTimer = "closeInvitation";
constexpr int kTicksAlone = 6;
constexpr int kAiLevelSpread = 5;

LoadBalancingListener& photon() {
    return LoadBalancingListener::getInstance();
}

UserGameInfo& record() {
    return UserInfo::getInstance().getUserGameInfo();
}

}  // namespace

Matchmaker::Matchmaker(Events events) : events_(std::move(events)) {
    photon().setRevMsgListener(this);
    LoadBalancingListener::scheduleService(*this);
}

void Matchmaker::requestGetRoomNumber() {
    // League 3 gives "3_0.", so players of one league ask for the same room name.
    record().roomname = fmt::format("{}_0.", record().league);
    similarMaching();
}

// The challenge flag has to be down before connecting, because receiveMsg() sends every notice to
// yieldToChallenge() while it is up.
void Matchmaker::similarMaching() {
    state_ = State::Searching;
    matchInfo_ = MatchProfileMessage::ofLocalPlayer();
    photon().setRevMsgListener(this);
    photon().setIsFriendFight(false);
    connect();
}

// The state changes before the room is left, so a leave notice that follows finds no search to
// stop.
void Matchmaker::cancel() {
    state_ = State::Idle;
    stopTimers();
    photon().outRoom();
}

// The order of the tests matters: a challenge comes first, then a lost connection, and the
// remaining notices count only during a search.
void Matchmaker::receiveMsg(const std::string& text) {
    using namespace ConnectionNotice;
    const std::string_view verb = verbOf(text);
    if (photon().getIsFriendFight()) {
        yieldToChallenge(verb);
    } else if (verb == kDisconnect || verb == kLeaveRoom) {
        // Once a heart is at stake, the reply or the battle deals with an opponent who has gone.
        if (state_ == State::Searching) stop();
    } else if (state_ != State::Searching) {
        log("the waiting room ignores \"{}\" outside a search", verb);
    } else if (verb == kConnect) {
        checkRoom();
    } else if (verb == kConnectFail) {
        connect();
    } else if (verb == kCreateRoom) {
        // This ends the repeated room checks and starts the count of lonely seconds afresh. Only
        // the master counts, since a guest has joined somebody.
        stopTimers();
        dummyCount_ = 0;
        if (photon().getClient().isMasterClient()) schedule(kDummyTimer, 1, [this] { checkDummy(); });
    } else if (verb == kCreateRoomFail) {
        // The check repeats each second until a room notice or the end of the search stops the
        // timers.
        schedule(kRoomTimer, 1, [this] { checkRoom(); });
    } else if (verb == kProfile) {
        opponentFound(text);
    } else if (verb == kRoomSeq) {
        fightNumberReceived(text);
    }
}

// Unlike stop(), this leaves the room only on a leave notice, because the connection now serves
// the challenge. A match already being paid for keeps its state. checkDummy() passes an empty
// verb, which just ends the search.
void Matchmaker::yieldToChallenge(std::string_view verb) {
    if (verb == ConnectionNotice::kLeaveRoom) photon().outRoom();
    if (state_ != State::Searching) return;
    state_ = State::Idle;
    stopTimers();
    events_.stopped();
}

void Matchmaker::connect() const {
    photon().connect(matchInfo_, UserInfo::getInstance().getUserSeq(), record().roomname);
}

void Matchmaker::checkRoom() const {
    photon().checkRoom(dummyCount_);
}

void Matchmaker::checkDummy() {
    // The challenge's first notice may still be on its way.
    if (photon().getIsFriendFight()) return yieldToChallenge({});
    // Ticks one to five return here; the sixth goes on to the computer opponent.
    if (++dummyCount_ < kTicksAlone) return;
    stopTimers();
    // The room is given up before the request, so that no player can join while a computer fight
    // is being arranged.
    photon().outRoom();
    requestBattleStart(false);
}

void Matchmaker::stopTimers() {
    for (const std::string_view timer : {kDummyTimer, kRoomTimer, kInvitationTimer}) unschedule(timer);
}

// From here isCommitted() holds and a lost opponent no longer stops anything. The master passes
// through twice, for Requesting and for Matched, the guest only once.
void Matchmaker::commit(State state) {
    state_ = state;
    // A Yes would now take the connection from a match that is paid for. The lobby offers the challenge again.
    PushNotification::dismissOpen();
    schedule(kInvitationTimer, 0, PushNotification::dismissOpen);
}

// The state is Idle again before the event fires, so its handler may start a new search.
void Matchmaker::stop() {
    cancel();
    events_.stopped();
}

void Matchmaker::opponentFound(const std::string& profile) {
    // Stopping the count first keeps a late tick from swapping the player just found for the
    // computer. A guest does nothing more here and waits for the fight number.
    stopTimers();
    if (!MatchProfileMessage::setUserInfo(profile)) {
        stop();
    } else if (photon().getClient().isMasterClient()) {
        requestBattleStart(true);
    }
}

void Matchmaker::fightNumberReceived(const std::string& text) {
    const std::optional<int> fightSeq = ConnectionNotice::fightNumberOf(text);
    // The master made the number itself, and without an avatar the opponent's profile has not been
    // taken in yet.
    if (!fightSeq || photon().getClient().isMasterClient() || UserInfo::getEnemyInstance().getAvatar() == nullptr) {
        log("ignored a fight number that fits no match");
        return;
    }
    // The master's request has paid for both.
    spendHeart();
    match(GameMode::Network, std::to_string(*fightSeq));
}

void Matchmaker::requestBattleStart(bool real) {
    // Committing before the request goes out means the search cannot be given up while a heart may
    // be charged.
    commit(State::Requesting);
    isRealOpponent_ = real;
    RequestParams params{{"fight_type", "1"}};
    if (real) params["target_seq"] = std::to_string(UserInfo::getEnemyInstance().getUserSeq());
    ServerRequest::getInstance().doPost(this, api::kGameStartGame, withLoginToken(params),
                                        [this](const ApiReply& reply) { battleStartAnswered(reply); });
}

void Matchmaker::battleStartAnswered(const ApiReply& reply) {
    const int fightNumber = reply.json()["target_info"].getInt("fight_seq");
    // The guest would not follow into a fight without a number, and the master would wait there for ever.
    const bool isIncomplete = reply.ok() && isRealOpponent_ && fightNumber <= 0;
    // A refusal that could be parsed only ends the search; an unreadable reply, or a real match
    // without a number, also reports a network failure. A computer fight is accepted even with
    // number 0.
    if (!reply.ok() || isIncomplete) {
        stop();
        if (!reply.parsed() || isIncomplete) events_.networkFailed();
        return;
    }
    readHearts(reply.json()["user"]);

    const std::string fightSeq = std::to_string(fightNumber);
    GameAnalytics::play("versus_mode", isRealOpponent_ ? "player" : "ai");
    // Either the guest gets its number or the computer's record is filled, both before match()
    // announces the fight.
    if (isRealOpponent_) {
        photon().sendRoomReq(fightSeq);
    } else {
        createDummy(reply.json());
    }
    match(isRealOpponent_ ? GameMode::Network : GameMode::VersusComputer, fightSeq);
}

void Matchmaker::createDummy(const Json& reply) {
    const Json target = reply["target_info"];
    // The strength follows the local player's league points, not those of the reply, which only
    // fill the opponent's record.
    const int level = UserInfo::getNetworkAiLevel(record().league_point, kAiLevelSpread);
    UserInfo& opponent = UserInfo::getEnemyInstance();
    opponent.initAi(
        {.user_seq = target.getInt("user_seq"),
         .nick_name = target.getString("name"),
         .country_code = target.getString("country_code", "CN")},
        Avatar::createFromItems(reply["target_item_info"], target.getInt("skin_seq"), target.getInt("wing_seq")),
        {.win = target.getInt("win"),
         .lose = target.getInt("lose"),
         .victory_val = target.getInt("victory_val"),
         .league_point = target.getInt("league_point")},
        UserInfo::loadStatusInfo(), SystemData::getInstance().getAILevel(level));
    opponent.setUserSkillList({});
}

void Matchmaker::match(GameMode mode, const std::string& fightSeq) {
    commit(State::Matched);
    events_.matched(mode, fightSeq);
}
