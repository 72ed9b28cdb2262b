#pragma once

#include <array>
#include <ctime>
#include <deque>
#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "online/referee/ActiveTimer.h"
#include "online/referee/FightPlayer.h"
#include "online/referee/RefereeOutput.h"

/// The referee of an online match, on the master client. Despite its name it is no thread: it is a node of the battle
/// scene, so its delays keep that scene's time and end with it.
class FightThread : public engine::Node {
public:
    /// The healths are those of the two players' profiles.
    void initFightThread(RefereeOutput& listener, float masterHealth, float guestHealth);
    void setGameScene(engine::Node& scene);

    /// Takes one input of a player.
    void control(bool isPlayer1, std::string_view text);
    /// One tick: starts at most one input of each player, then looks at the clock.
    void fightRun();
    /// Stops the fight without a result, because a player has gone.
    void end();

    bool isFightRunning() const { return isRunning_; }
    FightPlayer& player(Fighter who) { return side(who).player; }

private:
    friend class ActiveTimer;

    struct Side {
        FightPlayer player;
        std::deque<BattleMessage::Input> inputQueue;
        /// Started attacks and items, oldest first.
        std::deque<engine::Ref<ActiveTimer>> pending;
        engine::Ref<ActiveTimer> defence;
    };

    Side& side(Fighter who) { return sides_[static_cast<std::size_t>(who)]; }
    void receiveReady();
    void startNextInput(Fighter who);
    bool mustWait(Fighter who, const BattleMessage::Input& input);
    void makeAction(BattleMessage::Input input, Fighter who);
    void makeDefenceAction(BattleMessage::Input input, Fighter who);
    void timeover();

    // For the actions.
    void enqueue(Fighter who, BattleMessage::Input input);
    ActiveTimer* defence(Fighter who) { return side(who).defence.get(); }
    void clearDefence(Fighter who) { side(who).defence.reset(); }
    void announce(const BattleMessage::Verdict& toMaster, const BattleMessage::Verdict& toGuest) const;
    /// Without a winner, a draw.
    void result(BattleMessage::Result::Reason reason, std::optional<Fighter> winner);

    std::array<Side, 2> sides_;
    engine::Weak<RefereeOutput> listener_;
    std::time_t startTime_ = 0;
    bool ready_ = false;
    bool isStarted_ = false;
    bool isRunning_ = true;
};
