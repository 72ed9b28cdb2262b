/*
 * Referees a fight between two clients: it takes their texts, queues the inputs by side and sends
 * each side its own view of what happens. Two ready messages start the clock. Each call of
 * fightRun then takes at most one input per side from the queues, turns it into an ActiveTimer and
 * schedules that timer's runs as delayed actions on this node. A knock-out, reported by a timer,
 * or the time limit ends the fight through `result`, which stops further inputs from being
 * started.
 */
#include "online/referee/FightThread.h"

#include <algorithm>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

/// The countdown and the 99 seconds of play.
constexpr std::time_t kFightSeconds = 104;
/// No player can be this far ahead of their own attacks.
constexpr std::size_t kLongestQueue = 1000;

int defenceEndTag(Fighter who) {
    // Each side has its own tag, so stopping one player's defence timer leaves the other's
    // running.
    return static_cast<int>(who);
}

float toSeconds(int millis) {
    return static_cast<float>(millis) / 1000;
}

bool isDefence(const BattleMessage::Input& input) {
    const auto* item = std::get_if<ItemInfo>(&input);
    return item != nullptr && (item->type == ItemKind::Mirror || item->type == ItemKind::Shield);
}

}  // namespace

void FightThread::initFightThread(RefereeOutput& listener, float masterHealth, float guestHealth) {
    listener_ = &listener;
    sides_ = {Side{FightPlayer(masterHealth)}, Side{FightPlayer(guestHealth)}};
}

void FightThread::setGameScene(Node& scene) {
    // The scene that held this node may have had the last reference, so this one keeps it alive
    // between the two parents.
    const Ref<FightThread> self(this);
    removeFromParent();
    scene.addChild(self);
}

void FightThread::control(bool isPlayer1, std::string_view text) {
    text = BattleMessage::withoutTerminator(text);
    // Once the fight has started, only attacks and items are accepted. Ready and finish texts are
    // read before the start, and again after `end` or `result` has cleared isStarted_.
    if (isStarted_) {
        if (auto input = BattleMessage::readInput(text)) {
            enqueue(isPlayer1 ? Fighter::Master : Fighter::Guest, std::move(*input));
        } else {
            log("referee: dropped an input that is neither an attack nor an item");
        }
    } else if (text == BattleMessage::kReady) {
        receiveReady();
    } else if (BattleMessage::isFinish(text) && listener_) {
        // The terminator was cut off above, so it is put back before the text goes on to one side.
        const std::string passedOn = std::string(text) + '!';
        isPlayer1 ? listener_->sendPlayerMsg(passedOn) : listener_->sendMasterMsg(passedOn);
    }
}

void FightThread::fightRun() {
    startNextInput(Fighter::Master);
    startNextInput(Fighter::Guest);
    // `result` clears isStarted_, so the time limit is not announced again on the next call.
    if (isStarted_ && Clock::get().wallSeconds() - startTime_ >= kFightSeconds) timeover();
}

void FightThread::end() {
    // Nothing is announced here. Actions already scheduled are not cancelled; their `run` checks
    // the fight's state first.
    isRunning_ = false;
    isStarted_ = false;
    for (Side& each : sides_) each.inputQueue.clear();
}

void FightThread::receiveReady() {
    // The first ready only sets the flag, and the second gets past this line. A ready that comes
    // while the fight is not running does not count.
    if (!isRunning_ || !std::exchange(ready_, true)) return;
    isStarted_ = true;
    startTime_ = Clock::get().wallSeconds();
    if (listener_) listener_->sendMsg(BattleMessage::write(BattleMessage::Start{}));
}

void FightThread::startNextInput(Fighter who) {
    auto& queue = side(who).inputQueue;
    // Nothing that was still queued at the result is played: a late heal would change a finished fight, and on the
    // master's screen a trip over the relay before the other's.
    if (!isRunning_ || queue.empty() || mustWait(who, queue.front())) return;
    // Out of the queue first: announcing it can bring new inputs.
    BattleMessage::Input input = std::move(queue.front());
    queue.pop_front();
    if (isDefence(input)) {
        makeDefenceAction(std::move(input), who);
    } else {
        makeAction(std::move(input), who);
    }
}

bool FightThread::mustWait(Fighter who, const BattleMessage::Input& input) {
    // Only attacks wait for the lock-out. Since just the front of the queue is looked at, an
    // attack that waits also holds back the items queued behind it.
    if (!std::holds_alternative<BattleMessage::AttackInput>(input)) return false;
    const auto& pending = side(who).pending;
    const auto oldest = std::find_if(pending.begin(), pending.end(), [](const auto& one) { return one->isAttack(); });
    return oldest != pending.end() && (*oldest)->locksOutAt(Clock::get().wallMillis());
}

void FightThread::makeAction(BattleMessage::Input input, Fighter who) {
    const auto action = makeRef<ActiveTimer>(*this, std::move(input), who);
    const std::vector<int> delays = action->initActiveTimer();
    side(who).pending.push_back(action);
    for (const int& delay : delays) {
        // `last` compares addresses, so the loop must take each delay by reference. With delays of
        // 300, 500 and 700 the action runs three times and an entry leaves `pending` only at 700.
        // The callback holds its own reference, so the action lives until its last run.
        runAfter(toSeconds(delay), [this, action, who, last = &delay == &delays.back()] {
            action->run();
            // The oldest goes, which need not be this one; the lock-out bounds what that can hold up.
            if (last) side(who).pending.pop_front();
        });
    }
}

void FightThread::makeDefenceAction(BattleMessage::Input input, Fighter who) {
    // The end of an earlier defence must be stopped first, or it would end the new one. With
    // shields raised at 0 and 2000 ms, the first timer would clear the second shield at 3000
    // instead of 5000.
    stopActionsByTag(defenceEndTag(who));
    const auto action = makeRef<ActiveTimer>(*this, std::move(input), who);
    const int lasts = action->initActiveTimer().front();
    side(who).defence = action;
    const auto endDefence = [action] { action->run(); };
    runAfter(toSeconds(lasts), endDefence, defenceEndTag(who));
}

void FightThread::timeover() {
    // Whoever has more hit points left wins: 30 against 45 gives -15, so the guest. Equal points
    // leave `winner` empty, which means a draw.
    const float lead = player(Fighter::Master).getHp() - player(Fighter::Guest).getHp();
    std::optional<Fighter> winner;
    if (lead != 0) winner = lead > 0 ? Fighter::Master : Fighter::Guest;
    result(BattleMessage::Result::Reason::TimeOver, winner);
}

void FightThread::enqueue(Fighter who, BattleMessage::Input input) {
    auto& queue = side(who).inputQueue;
    // At the limit the newest input is dropped, and those already queued keep their order.
    if (queue.size() < kLongestQueue) {
        queue.push_back(std::move(input));
    } else {
        log("referee: dropped an input of a player who floods");
    }
}

void FightThread::announce(const BattleMessage::Verdict& toMaster, const BattleMessage::Verdict& toGuest) const {
    if (listener_) listener_->sendDifferentMsg(BattleMessage::write(toMaster), BattleMessage::write(toGuest));
}

void FightThread::result(BattleMessage::Result::Reason reason, std::optional<Fighter> winner) {
    using Result = BattleMessage::Result;
    // The fight is closed before anyone hears of it, so an input that arrives in answer is not
    // played.
    isRunning_ = false;
    isStarted_ = false;
    const auto seenBy = [&](Fighter who) {
        if (!winner) return Result{reason, GameResult::Draw, Result::Winner::Nobody};
        // The result is personal, but the winner is named alike to both: if the guest wins, the
        // master gets Lose and the guest Win, each with Winner::Guest.
        return Result{reason, winner == who ? GameResult::Win : GameResult::Lose,
                      winner == Fighter::Master ? Result::Winner::Master : Result::Winner::Guest};
    };
    announce(seenBy(Fighter::Master), seenBy(Fighter::Guest));
}
