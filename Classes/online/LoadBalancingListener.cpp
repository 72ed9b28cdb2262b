/*
 * Drives the realtime client from connection through lobby and room to a running match, and passes
 * its results to a screen or friend receiver. Requests only start work; the matching callback
 * takes the next step when a later service call delivers it. Once two players share a room, the
 * master client creates the referee and exchanges the profiles. From then on the other client's
 * inputs travel to the master, and the referee's texts go to both sides. The friend-fight flag
 * chooses both the route into a room and the receiver.
 */
#include "online/LoadBalancingListener.h"

#include "core/app/Host.h"
#include "core/player/UserInfo.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "online/ConnectionNotice.h"
#include "online/MatchProfileMessage.h"
#include "online/referee/FightThread.h"

using engine::log;
using realtime::ErrorCode;

namespace {

constexpr int kRelayEventCode = 2;
constexpr int kPlayersInMatch = 2;
constexpr const char* kDataKey = "data";
constexpr const char* kRoomSeqKey = "roomseq";
constexpr const char* kProfileProperty = "userInfo";
constexpr std::string_view kServiceTimer = "photon service";
constexpr float kServiceInterval = 0.03F;

// "hit!rest" becomes "hit"; a text without the mark is kept whole.
std::string_view beforeTerminator(std::string_view text) {
    return text.substr(0, text.find('!'));
}

std::string profileOf(const realtime::Player& player) {
    const auto property = player.properties.find(kProfileProperty);
    return property != player.properties.end() ? property->second : "";
}

}  // namespace

// The order counts: both sides must name the challenger first, or they end up in different rooms.
// "ann" and "bob" give "annA1Z2H3bob".
std::string FriendRoomName(std::string_view challenger, std::string_view invited) {
    return fmt::format("{}{}{}", challenger, friendRoomInfix, invited);
}

LoadBalancingListener::LoadBalancingListener() {
    const HostSettings& settings = Host::getInstance().settings();
    init(std::make_unique<realtime::Client>(*this, settings.photonAppId, settings.photonAppVersion));
}

LoadBalancingListener::~LoadBalancingListener() = default;

// Destroys any earlier client, so a reference obtained from getClient before this call must not be
// used after it.
void LoadBalancingListener::init(std::unique_ptr<realtime::Client> client) {
    log("Photon LoadBalancing init");
    client_ = std::move(client);
}

void LoadBalancingListener::service() {
    getInstance().client_->service();
}

void LoadBalancingListener::scheduleService(engine::Node& screen) {
    screen.schedule(kServiceTimer, kServiceInterval, service);
}

void LoadBalancingListener::unscheduleService(engine::Node& screen) {
    screen.unschedule(kServiceTimer);
}

// Name and profile are set first because startMatch reads the profile from the room's player list.
// A live league connection goes straight to the lobby. Otherwise a room request is tried, and if
// it is refused a connection is opened; connectReturn then carries on, using the stored room name
// for a friend fight.
void LoadBalancingListener::connect(const std::string& profile, int userSeq, const std::string& room) {
    client_->localPlayer().name = std::to_string(userSeq);
    client_->localPlayer().properties[kProfileProperty] = profile;
    roomName_ = room;
    if (client_->isConnected() && !isFriendFight_) {
        if (hasScreenReceiver()) joinLeagueLobby();
    } else if (client_->opJoinOrCreateRoom(roomName_, {})) {
        deliver(ConnectionNotice::kConnect, true);
    } else {
        openConnection();
    }
}

void LoadBalancingListener::checkRoom(int count) {
    if (!hasScreenReceiver()) return;
    const realtime::LobbyStatistics& lobby = client_->statistics();
    // Zero means not yet taken. The first count seen is kept until outRoom clears it.
    if (currentUser_ == 0) currentUser_ = lobby.playersOnline;
    log("check {} for a room: {} online, {} in {} rooms, {} open here", count, currentUser_, lobby.playersInRooms,
        lobby.rooms, lobby.openRoomsInLobby);
    // The answer comes to joinRandomRoomReturn, which creates a room when no match was found.
    client_->opJoinRandomRoom();
}

// Closing comes first, since it acts on the room that the next call leaves.
void LoadBalancingListener::outRoom() {
    client_->closeRoom();
    client_->opLeaveRoom();
    client_->disconnect();
    currentUser_ = 0;
}

void LoadBalancingListener::joinFriendRoom() {
    const UserInfo& player = UserInfo::getInstance();
    // Set before connect, which chooses its route by this flag.
    isFriendFight_ = true;
    connect(MatchProfileMessage::ofLocalPlayer(), player.getUserSeq(), player.getUserGameInfo().roomname);
}

void LoadBalancingListener::leaveFriendRoom() {
    outRoom();
    isFriendFight_ = false;
}

bool LoadBalancingListener::isInFullRoom() const {
    return client_->currentRoom().playerCount() == kPlayersInMatch;
}

void LoadBalancingListener::sendRoomReq(const std::string& fightSeq) {
    raise(kRoomSeqKey, fightSeq);
}

// An input of the master goes directly to its own referee, marked true. Any other client sends it
// over the relay, where the master's customEventAction hands it on marked false. Inputs after the
// opponent has left are dropped.
void LoadBalancingListener::checkMsg(std::string_view text) {
    if (isOpponentLeft_) return;
    if (!client_->isMasterClient()) {
        raise(kDataKey, text);
    } else if (fightThread_) {
        fightThread_->control(true, text);
    }
}

void LoadBalancingListener::fightStart() {
    // Does nothing on a client that has no referee.
    if (fightThread_) fightThread_->fightRun();
}

void LoadBalancingListener::sendMsg(std::string_view text) {
    sendDifferentMsg(text, text);
}

void LoadBalancingListener::sendDifferentMsg(std::string_view own, std::string_view other) {
    // Without a screen receiver neither side gets the text, so the two clients do not drift apart
    // here.
    if (!hasScreenReceiver()) return;
    // The other client first: the master's screen may answer with texts that must come after this one.
    sendPlayerMsg(other);
    sendMasterMsg(own);
}

void LoadBalancingListener::sendPlayerMsg(std::string_view text) {
    raise(kDataKey, beforeTerminator(text));
}

void LoadBalancingListener::sendMasterMsg(std::string_view text) {
    deliver(beforeTerminator(text));
}

// Second half of connect: a friend fight asks for its stored room, a league player enters the
// lobby.
void LoadBalancingListener::connectReturn(ErrorCode error) {
    if (error != ErrorCode::Ok) {
        log("Photon connect failed with {}", static_cast<int>(error));
        deliver(ConnectionNotice::kConnectFail, isFriendFight_);
    } else if (isFriendFight_) {
        client_->opJoinOrCreateRoom(roomName_, {});
    } else {
        joinLeagueLobby();
    }
}

void LoadBalancingListener::disconnectReturn() {
    // Without the link the referee could only invent a result that the other side never sees.
    if (fightThread_) fightThread_->end();
    deliver(ConnectionNotice::kDisconnect, isChallengeBeforeBattle());
}

void LoadBalancingListener::joinLobbyReturn() {
    deliver(ConnectionNotice::kConnect);
}

void LoadBalancingListener::joinRandomRoomReturn(ErrorCode error) {
    if (!hasScreenReceiver()) return;
    if (error == ErrorCode::Ok) {
        afterRoomJoined();
    } else if (error == ErrorCode::NoMatchFound) {
        // The cap matches the count that isInFullRoom waits for.
        client_->opCreateRoom("", {.maxPlayers = kPlayersInMatch});
    } else {
        log("Photon random join failed with {}", static_cast<int>(error));
    }
}

void LoadBalancingListener::createRoomReturn(ErrorCode error) {
    if (!hasScreenReceiver()) return;
    deliver(error == ErrorCode::Ok ? ConnectionNotice::kCreateRoom : ConnectionNotice::kCreateRoomFail);
    afterRoomJoined();
}

void LoadBalancingListener::joinOrCreateRoomReturn(ErrorCode error) {
    // A closed room cannot be entered, so one is requested under the game record's room name;
    // other results are handled like those of a plain create.
    if (error != ErrorCode::GameClosed) {
        createRoomReturn(error);
    } else if (hasScreenReceiver()) {
        client_->opCreateRoom(UserInfo::getInstance().getUserGameInfo().roomname, {});
    }
}

// With one player present this only clears the old state. The second arrival fills the room, and
// the master check makes sure that just one side runs a referee.
void LoadBalancingListener::joinRoomEventAction(const realtime::Player& /*player*/) {
    isOpponentLeft_ = false;
    if (client_->currentRoom().playerCount() > kPlayersInMatch) return;
    // Drops the referee of an earlier match before a new one can start.
    fightThread_.reset();
    afterRoomJoined();
    if (isInFullRoom() && client_->isMasterClient()) startMatch();
}

void LoadBalancingListener::leaveRoomEventAction(int /*playerNumber*/) {
    // Makes checkMsg ignore further inputs until someone joins again.
    isOpponentLeft_ = true;
    if (fightThread_) fightThread_->end();
    // Falls back to the friend receiver when no screen receiver is attached.
    deliver(ConnectionNotice::kLeaveRoom, !revMsgListener_);
}

void LoadBalancingListener::customEventAction(int /*playerNumber*/, int /*eventCode*/,
                                              const realtime::Properties& payload) {
    // A fight number is announced to the receiver on master and non-master alike: 42 becomes
    // "roomseq:42", the form fightNumberOf reads.
    if (const auto seq = payload.find(kRoomSeqKey); seq != payload.end()) {
        deliver(fmt::format("{}:{}", ConnectionNotice::kRoomSeq, seq->second), isFriendFight_);
    } else if (const auto data = payload.find(kDataKey); data == payload.end()) {
        // From here the role decides: for a non-master the data is text for its receiver, for the
        // master it is the opponent's input to the referee.
        log("ignored a Photon event without data");
    } else if (!client_->isMasterClient()) {
        deliver(data->second, isChallengeBeforeBattle());
    } else if (fightThread_) {
        fightThread_->control(false, data->second);
    }
}

void LoadBalancingListener::openConnection() {
    // Only 32 bits of the clock are kept, so the stamp can be negative and comes round again after
    // 2^32 ms, about 49.7 days.
    const auto stamp = static_cast<std::int32_t>(engine::Clock::get().wallMillis());
    client_->connect({std::to_string(stamp), client_->localPlayer().name}, Host::getInstance().settings().nameServer);
}

void LoadBalancingListener::joinLeagueLobby() {
    // The relay takes a client out of its room when it joins a lobby; the client's own view must agree.
    client_->opLeaveRoom();
    // The lobby is named after the league number, so league 3 waits in lobby "3" and players meet
    // within their own league.
    client_->opJoinLobby(std::to_string(UserInfo::getInstance().getUserGameInfo().league));
}

void LoadBalancingListener::afterRoomJoined() {
    // A lone player's room has to stay open for an opponent; it is closed once the second is in.
    if (!isInFullRoom()) return;
    client_->closeRoom();
    client_->setPropertiesListedInLobby({"run"});
}

// Run by the master only. It relies on the room listing this client first and the opponent second,
// as the two health values and the profile texts are assigned by that position.
void LoadBalancingListener::startMatch() {
    const std::string ownText = profileOf(client_->currentRoom().players[0]);
    const std::string opponentText = profileOf(client_->currentRoom().players[1]);
    const auto own = MatchProfileMessage::parse(ownText);
    const auto opponent = MatchProfileMessage::parse(opponentText);
    if (!own || !opponent) {
        log("left the room: a player's profile is incomplete");
        outRoom();
        return;
    }
    // The referee must exist before the profiles go out: a screen may answer at once, and checkMsg
    // drops the master's input while there is no referee.
    fightThread_ = engine::makeRef<FightThread>();
    fightThread_->initFightThread(*this, own->ability.health, opponent->ability.health);
    // Each side receives the other's profile: the master's goes over the relay, the opponent's to
    // the local screen.
    raise(kDataKey, ownText);
    deliver(opponentText);
}

// Sends a single key, by which customEventAction on the other client tells a fight number from
// match data.
void LoadBalancingListener::raise(const char* key, std::string_view value) {
    client_->opRaiseEvent(kRelayEventCode, {{key, std::string(value)}});
}

bool LoadBalancingListener::hasScreenReceiver() const {
    if (!revMsgListener_) log("revMsgListener null");
    return static_cast<bool>(revMsgListener_);
}

// A missing friend receiver is passed over silently, while a missing screen receiver is logged; in
// both cases the text is lost, not queued.
void LoadBalancingListener::deliver(std::string_view text, bool toFriend) const {
    if (toFriend ? static_cast<bool>(friendRevMsgListener_) : hasScreenReceiver()) {
        (toFriend ? friendRevMsgListener_ : revMsgListener_)->receiveMsg(std::string(text));
    }
}
