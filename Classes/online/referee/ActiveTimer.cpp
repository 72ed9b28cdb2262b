/*
 * Plays out one accepted input on the referee's side. It runs in two phases: the first announces
 * the action to both clients and returns the delays at which it takes effect, and the second is
 * called at each of those delays to apply damage, deliver an item or end a defence. Both phases
 * pick their code by the kind of input. Hit points, defences and queues belong to the FightThread,
 * which is changed through its own methods.
 */
#include "online/referee/ActiveTimer.h"

#include <algorithm>
#include <utility>

#include "engine/base/Clock.h"
#include "online/referee/FightThread.h"

namespace {

constexpr int kNormalBlowMillis = 200;
constexpr int kItemFlightMillis = 1500;
constexpr int kShieldMillis = 3000;
/// Longer than any fight.
constexpr int kLatestMillis = 1'000'000;

}  // namespace

ActiveTimer::ActiveTimer(FightThread& referee, BattleMessage::Input input, Fighter who)
    : fightThread_(referee), input_(std::move(input)), who_(who) {}

template <class Verdict>
void ActiveTimer::sendItem(ItemInfo item) const {
    // The item is a private copy, and isMine is set anew for each side before its verdict is made.
    sendResult([&](bool own) {
        item.isMine = own;
        return Verdict{item};
    });
}

std::vector<int> ActiveTimer::initActiveTimer() {
    std::vector<int> delays = std::visit([this](const auto& input) { return announce(input); }, input_);
    // The lock-out counts from the first blow: a normal attack lands after 200 ms and blocks for
    // 333 more, 533 in all.
    dueTime_ = engine::Clock::get().wallMillis() + delays.front();
    return delays;
}

void ActiveTimer::run() {
    // Timers can still fire after the result, and must then change nothing.
    if (fightThread_.isFightRunning()) std::visit([this](auto& input) { land(input); }, input_);
}

std::vector<int> ActiveTimer::announce(const BattleMessage::AttackInput& attack) {
    sendResult([&](bool own) { return BattleMessage::Attacking{attack.special, attack.amount, own}; });
    if (!attack.special) return {kNormalBlowMillis};

    // For a special, `amount` is the lock-out in milliseconds; its damage comes from the blows.
    lockOut_ = attack.amount;
    std::vector<int> delays;
    for (const auto& blow : attack.blows) {
        // Gaps add up: 300, 200, 200 become 300, 500, 700.
        delays.push_back(std::min((delays.empty() ? 0 : delays.back()) + blow.gapMillis, kLatestMillis));
    }
    // Callers read front(), so the list must not be empty.
    if (delays.empty()) delays.push_back(0);
    return delays;
}

std::vector<int> ActiveTimer::announce(const ItemInfo& item) {
    // The order of ItemKind matters: kinds before Heal fly at the opponent, kinds after it are
    // handled as defences when they land.
    if (item.type < ItemKind::Heal) {
        sendItem<BattleMessage::ItemFlight>(item);
        return {kItemFlightMillis};
    }
    if (item.type == ItemKind::Heal) {
        FightPlayer& player = fightThread_.player(who_);
        // Healing counts at once and stops at the maximum: 80 of 100 plus 30 gives 100. That is
        // why `land` skips it.
        player.setHp(player.getHp() + item.value);
    }
    sendItem<BattleMessage::ItemEffect>(item);
    if (item.type == ItemKind::Shield) {
        charges_ = std::max(static_cast<int>(item.value), 1);
        return {kShieldMillis};
    }
    return {item.type == ItemKind::Mirror ? static_cast<int>(item.value) * 1000 : 0};
}

void ActiveTimer::land(BattleMessage::AttackInput& attack) {
    if (attack.special && attack.blows.empty()) return;
    // Every blow of a special deals what its first does; the balance of online play rests on that.
    const int damage = attack.special ? attack.blows.front().damage : attack.amount;
    sendResult([&](bool own) { return BattleMessage::Hit{damage, attack.special, own}; });
    if (fightThread_.player(opponentOf(who_)).beaten(static_cast<float>(damage))) {
        fightThread_.result(BattleMessage::Result::Reason::KnockOut, who_);
    } else if (attack.repeats > 1) {
        BattleMessage::AttackInput followUp = attack;
        // Setting its own count to 1 lets only the first blow queue a follow-up. Three repeats
        // give follow-ups with 2 and then 1.
        followUp.repeats = std::exchange(attack.repeats, 1) - 1;
        fightThread_.enqueue(who_, std::move(followUp));
    }
}

void ActiveTimer::land(const ItemInfo& item) {
    if (item.type == ItemKind::Heal) return;
    if (item.type > ItemKind::Heal) {
        fightThread_.clearDefence(who_);
        return;
    }
    ActiveTimer* defence = fightThread_.defence(opponentOf(who_));
    // A mirror has no charges, so the item is announced as arriving.
    if (defence != nullptr && defence->charges_ > 0) {
        def(*defence);
    } else {
        sendItem<BattleMessage::ItemEffect>(item);
    }
}

void ActiveTimer::def(ActiveTimer& shield) {
    const bool broken = --shield.charges_ == 0;
    if (broken) fightThread_.clearDefence(opponentOf(who_));
    sendResult([broken](bool own) { return BattleMessage::Defence{broken, own}; });
}

void ActiveTimer::sendResult(const std::function<BattleMessage::Verdict(bool)>& verdictFor) const {
    fightThread_.announce(verdictFor(who_ == Fighter::Master), verdictFor(who_ == Fighter::Guest));
}
