#include "support/PlayerPair.h"

#include <fmt/format.h>

#include "GameServer.h"
#include "battle/scene/GameScene.h"
#include "support/Battles.h"
#include "support/BoardBot.h"
#include "support/SignedIn.h"

namespace {

constexpr int kFramesInTurn = 3;
constexpr double kTurnSeconds = static_cast<double>(kFramesInTurn) / GameDriver::kFramesPerSecond;

}  // namespace

PlayerPair::PlayerPair(const DriverOptions& options) : local_(options) {
    remote_.emplace(local_.addresses(), std::vector<std::string>{"--seed", std::to_string(options.seed + 1)});
    signIn(local_, {}, kLocalName);
    bringRemoteToLobby();
}

void PlayerPair::bringRemoteToLobby() {
    remote_->createPlayer(local_.server(), kRemoteName);
    local_.server().editPlayer(kRemoteName, [](server::PlayerState& player) { player.boxTutorial = false; });
    remote_->waitFor({.image = "btn_login"});
    remote_->step(GameDriver::kFramesPerSecond);
    remote_->tap({.image = "btn_login"});
    remote_->waitFor({.type = "CheckAttendanceLayer"});

    // The daily bonus, then the notices, until the lobby has been quiet for a few looks.
    for (int quietLooks = 0; quietLooks < 3;) {
        remote_->step(GameDriver::kFramesPerSecond);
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
    remote_.reset();
}

void PlayerPair::stepSeconds(double seconds) {
    for (long turns = std::lround(seconds / kTurnSeconds); turns > 0; --turns) {
        if (turnHook_) turnHook_(kTurnSeconds);
        local_.step(kFramesInTurn);
        if (remote_) remote_->step(kFramesInTurn);
    }
}

void PlayerPair::stepUntil(const char* what, const std::function<bool()>& done, double seconds) {
    constexpr double kBetweenLooks = 2 * kTurnSeconds;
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
    const GameScene* battle = runningBattle();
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
    const Json board = remote_->state()["battle"]["board"];
    KindGrid grid;
    for (const Cell cell : kAllCells) {
        grid.set(cell, static_cast<BlockKind>(board.at(cell.column).at(cell.row).asInt(-1)));
        if (grid.at(cell) == BlockKind::Item) remote_->tap(cellCenter(cell));
    }
    const std::vector<BoardBot::Move> moves = BoardBot::findMoves(grid);
    if (!moves.empty()) remote_->drag(cellCenter(moves.back().from), cellCenter(moves.back().to));
}
