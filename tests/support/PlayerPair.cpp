/*
 * Runs two games against one server and keeps their clocks together by stepping them alternately,
 * a few frames each. The first game lives in this process and is driven directly; the second is
 * reached through a pipe, so each look at it is a command and an answer. The constructor signs
 * both players up and takes both to their lobbies. After that, shared time passes through step, on
 * which the waiting methods are built, while a login or restart of the second game moves only that
 * game's clock.
 */
#include "support/PlayerPair.h"

#include <fmt/format.h>

#include "core/player/UserInfo.h"
#include "http/Http.h"
#include "support/Battles.h"
#include "support/BoardBot.h"

namespace {

constexpr int kFramesInTurn = 3;
// At 60 frames a second, a turn of 3 frames would last 0.05 s.
constexpr double kTurnSeconds = static_cast<double>(kFramesInTurn) / GameDriver::kFramesPerSecond;

}  // namespace

// remoteAccount_ is made in the saves folder before the process starts there, so both sides use
// the same account. The second player has to be signed up on the server before bringRemoteToLobby
// taps the login button.
PlayerPair::PlayerPair(const DriverOptions& options, const PlayerEdit& edit)
    : local_(options), remoteSeed_(options.seed + 1), remoteAccount_(RemoteGame::accountIn(remoteSaves_.path())) {
    startRemote();
    signIn(local_, edit, kLocalName);
    local_.server().createPlayer(remoteAccount_, kRemoteName);
    local_.server().editPlayer(kRemoteName, [](server::PlayerState& player) { player.boxTutorial = false; });
    bringRemoteToLobby();
}

void PlayerPair::startRemote() {
    // If a process is still held, emplace destroys it before it starts the new one.
    remote_.emplace(local_.addresses(), std::vector<std::string>{"--seed", std::to_string(remoteSeed_)},
                    remoteSaves_.path());
}

void PlayerPair::bringRemoteToLobby() {
    // Each look costs one second of the second game's own clock, so the patience in seconds can be
    // counted in looks.
    for (int looks = 0; remote_->state().getInt("scene") != SCENE_MAIN; ++looks) {
        if (looks == GameDriver::kPatienceSeconds) throw std::runtime_error("the second player cannot log in");
        if (const auto button = remote_->find({.image = "btn_login"})) remote_->tap(button->box.center());
        remote_->step(GameDriver::kFramesPerSecond);
    }

    // The daily bonus, then the notices, until the lobby has been quiet for a few looks.
    for (int quietLooks = 0; quietLooks < 3;) {
        remote_->step(GameDriver::kFramesPerSecond);
        // A tap sets the count back to 0, so the loop ends after three looks in a row that found
        // nothing to tap. Only one button is tapped per look, which gives the game a second to
        // react before the next search.
        ++quietLooks;
        for (const Find& way :
             {Find{.image = "notice_check"}, Find{.text = "Confirm"}, Find{.image = "common_ui_close"}}) {
            const auto button = remote_->find(way);
            if (!button) continue;
            remote_->tap(button->box.center());
            quietLooks = 0;
            break;
        }
    }
}

void PlayerPair::killRemote() {
    remote_->kill();
    // An empty remote_ is what makes step and the waits leave the second player out.
    remote_.reset();
}

void PlayerPair::restartRemote() {
    startRemote();
    bringRemoteToLobby();
}

void PlayerPair::makeFriends() {
    const auto post = [this](const Endpoint& endpoint, const std::string& form) {
        const auto body = server::postForm(local_.server().baseUrl(), std::string(endpoint.path), form);
        return Json::parse(body.value()).value();
    };
    const auto ask = [&](const std::string& token, const char* other) {
        const int userSeq = local_.server().findPlayer(other).value().userSeq;
        post(api::kUserApplyFriend, fmt::format("login_token={}&friend_seq={}", token, userSeq));
    };
    // This login gets a token for the second player without going through that game, while the
    // first player's token is already in this process's UserInfo.
    const Json login = post(api::kUserLogin, fmt::format("user_type={}&user_id={}&openkey={}", remoteAccount_.userType,
                                                         remoteAccount_.userId, remoteAccount_.openKey));
    ask(login.getString("login_token"), kLocalName);
    ask(UserInfo::getInstance().getUserIDInfo().loginToken, kRemoteName);
}

void PlayerPair::step(int frames) {
    // step(7) plays turns of 3, 3 and 1 frames, and zero or less does nothing. remote_ is tested
    // after the hook has run, so the hook may kill the second game.
    for (; frames > 0; frames -= kFramesInTurn) {
        const int turn = std::min(frames, kFramesInTurn);
        if (turnHook_) turnHook_(static_cast<double>(turn) / GameDriver::kFramesPerSecond);
        local_.step(turn);
        if (remote_) remote_->step(turn);
    }
}

void PlayerPair::stepSeconds(double seconds) {
    // Rounds to whole turns: at 60 frames a second, 0.9 s is 18 turns or 54 frames, and less than
    // half a turn does not step at all.
    step(kFramesInTurn * static_cast<int>(std::lround(seconds / kTurnSeconds)));
}

void PlayerPair::stepUntil(const char* what, const std::function<bool()>& done, double seconds) {
    constexpr double kBetweenLooks = 2 * kTurnSeconds;
    // The condition is asked before the time is checked, so it gets a last look after the final
    // step, and one look even when seconds is 0.
    for (; !done(); seconds -= kBetweenLooks) {
        if (seconds <= 0) {
            throw std::runtime_error(fmt::format("waited in vain for {}\nfirst player: scene {}, {}\nsecond player: {}",
                                                 what, static_cast<int>(local_.scene()),
                                                 fmt::join(local_.texts(), " | "),
                                                 remote_ ? remote_->state().toText() : "gone"));
        }
        stepSeconds(kBetweenLooks);
    }
}

void PlayerPair::waitForScene(SceneId id) {
    stepUntil(fmt::format("scene {}", static_cast<int>(id)).c_str(),
              [&] { return local_.scene() == id && (!remote_ || remote_->state().getInt("scene") == id); });
    // The switch, and the iris that opens after it.
    stepSeconds(1.5);
}

bool PlayerPair::localIsPlaying() const {
    const GameScene* battle = local_.hasEnded() ? nullptr : runningBattle();
    return battle != nullptr && battle->getState() == GameState::Playing;
}

bool PlayerPair::remoteIsPlaying() {
    return remote_ && remote_->state()["battle"].getInt("state", -1) == static_cast<int>(GameState::Playing);
}

void PlayerPair::playLocalMove() {
    if (localIsPlaying()) BoardBot(runningBattle()->board()).play();
}

void PlayerPair::playRemoteMove() {
    if (!remoteIsPlaying()) return;
    // The whole move is worked out from this one picture of the board, whose outer index is the
    // column. Items are tapped as they are met; then the last move found, if there is one, is
    // dragged.
    const Json board = remote_->state()["battle"]["board"];
    KindGrid grid;
    for (const Cell cell : kAllCells) {
        grid.set(cell, static_cast<BlockKind>(board.at(cell.column).at(cell.row).asInt(-1)));
        if (grid.at(cell) == BlockKind::Item) remote_->tap(cellCenter(cell));
    }
    const std::vector<BoardBot::Move> moves = BoardBot::findMoves(grid);
    if (!moves.empty()) remote_->drag(cellCenter(moves.back().from), cellCenter(moves.back().to));
}
