#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/BattleMessage.h"
#include "engine/base/Ref.h"

class FightThread;

/// The master client's player, who is player 1, or the other client's.
enum class Fighter { Master, Guest };

constexpr Fighter opponentOf(Fighter fighter) {
    return fighter == Fighter::Master ? Fighter::Guest : Fighter::Master;
}

/// One attack, item or defence that the referee has started and that has not run its course.
class ActiveTimer : public engine::Object {
public:
    ActiveTimer(FightThread& referee, BattleMessage::Input input, Fighter who);

    /// Announces the action, and gives the delays, in milliseconds from now, at which `run` is due.
    std::vector<int> initActiveTimer();
    /// A blow lands, an item arrives or a defence ends.
    void run();

    bool isAttack() const { return attack() != nullptr; }
    /// Whether this attack still holds its player's next one back.
    bool locksOutAt(std::int64_t nowMillis) const { return nowMillis - dueTime_ <= lockOut_; }

private:
    const BattleMessage::AttackInput* attack() const { return std::get_if<BattleMessage::AttackInput>(&input_); }
    std::vector<int> announce(const BattleMessage::AttackInput& attack);
    std::vector<int> announce(const ItemInfo& item);
    void land(BattleMessage::AttackInput& attack);
    void land(const ItemInfo& item);
    /// `shield` takes this item in its player's place.
    void def(ActiveTimer& shield);
    /// Sends what `verdictFor(own)` gives to the acting side and to the other.
    void sendResult(const std::function<BattleMessage::Verdict(bool own)>& verdictFor) const;
    template <class Verdict>
    void sendItem(ItemInfo item) const;

    FightThread& fightThread_;
    BattleMessage::Input input_;
    Fighter who_;
    /// A shield's, still to be used up; 0 for anything else.
    int charges_ = 0;
    std::int64_t dueTime_ = 0;
    int lockOut_ = 333;
};
