/*
 * Tracks each player's way along the mission chains and pays the rewards. For each chain a
 * short-lived Standing is built from the stored progress and the current time; it answers what is
 * shown or claimable, and writes back to the player only when something is counted or paid. Resets
 * need no job of their own: progress stored under an earlier turn is simply not picked up.
 */
#include "rules/Missions.h"

#include "base/Refusal.h"
#include "rules/Inventory.h"
#include "rules/Wallet.h"

#include <algorithm>

namespace server::missions {
namespace {

/// One player's place on one chain.
class Standing {
public:
    // The turn is set first because stored progress is taken over only if it belongs to the same
    // turn. The three "reached" kinds then replace the count with the player's own record, so they
    // follow that record without anyone calling count for them.
    Standing(const MissionChain& chain, const Player& player, Time now) : chain_(chain), now_(now) {
        progress_.turn = turn();
        const auto stored = player.missions.find(key());
        if (stored != player.missions.end() && stored->second.turn == progress_.turn) progress_ = stored->second;
        if (chain.kind == MissionKind::StageReached) progress_.count = player.clearStage;
        if (chain.kind == MissionKind::LeaguePointsReached) progress_.count = player.maxLeaguePoint;
        if (chain.kind == MissionKind::StreakReached) progress_.count = player.maxStreak;
    }

    bool allPaid() const { return progress_.paidSteps >= stepCount(); }
    bool claimable() const { return !allPaid() && progress_.count >= step().target; }
    const MissionChain::Step& step() const {
        // Once every step is paid, paidSteps equals the number of steps, so the index is held at
        // the last one. A chain needs at least one step for this to be valid.
        return chain_.steps[static_cast<std::size_t>(std::min(progress_.paidSteps, stepCount() - 1))];
    }

    void count(Player& player, int amount) {
        // One count serves the whole chain and is not reset between steps. With targets 5 and 10,
        // a count of 9 plus 4 is held at 10, and after the first step is paid the second can be
        // claimed at once.
        progress_.count = std::min(progress_.count + amount, chain_.steps.back().target);
        player.missions[key()] = progress_;
    }

    void markPaid(Player& player) {
        ++progress_.paidSteps;
        player.missions[key()] = progress_;
    }

    Json describe() const {
        // The count shown is capped at the current step's target, since the shared count may
        // already be beyond it. "mission_end" compares addresses, which works because step()
        // refers into the chain itself.
        Json json{{"mission_seq", step().seq},
                  {"mission_name", step().name},
                  {"mission_type", static_cast<int>(chain_.type)},
                  {"mission_kind_type", static_cast<int>(chain_.kind)},
                  {"mission_number", std::min(progress_.count, step().target)},
                  {"mission_all_number", step().target},
                  {"mission_status", allPaid()},
                  {"mission_end", &step() == &chain_.steps.back()},
                  {"reward_type", static_cast<int>(chain_.reward)},
                  {"reward_val", step().amount}};
        if (chain_.reward == MissionReward::Part) json.set("item_seq", chain_.itemSeq);
        if (chain_.type == MissionType::Event) json.set("expired_date", kWeek.secondsLeftAt(now_));
        return json;
    }

private:
    // The first step's number stands for the whole chain in the player's map. Changing it in the
    // tables would cut players off from their stored progress.
    int key() const { return chain_.steps.front().seq; }
    int stepCount() const { return static_cast<int>(chain_.steps.size()); }
    int turn() const {
        // A constant turn, so the stored progress of these chains never lapses.
        if (chain_.type == MissionType::Ongoing) return 0;
        return (chain_.type == MissionType::Daily ? kDay : kWeek).turnAt(now_);
    }

    const MissionChain& chain_;
    Time now_;
    MissionProgress progress_;
};

Json payReward(const MissionChain& chain, Player& player, int amount) {
    switch (chain.reward) {
        case MissionReward::Heart: wallet::credit(player, {.heart = amount}); break;
        case MissionReward::Gold: wallet::credit(player, {.gold = amount}); break;
        case MissionReward::Cash: wallet::credit(player, {.cash = amount}); break;
        case MissionReward::Part:
            inventory::grant(player, chain.itemSeq, amount);
            // Only a part reward names its item and the number added; the totals are read after
            // the reward is credited.
            return wallet::totals(player).set("item_seq", chain.itemSeq).set("add_count", amount);
    }
    return wallet::totals(player);
}

}  // namespace

void count(const Tables& tables, Player& player, MissionKind kind, int amount, Time now) {
    for (const MissionChain& chain : tables.missions) {
        // An amount of 0 writes nothing, so callers can pass a count without testing it.
        if (chain.kind == kind && amount > 0) Standing(chain, player, now).count(player, amount);
    }
}

std::vector<int> claimable(const Tables& tables, const Player& player, Time now) {
    std::vector<int> numbers;
    for (const MissionChain& chain : tables.missions) {
        const Standing standing(chain, player, now);
        if (standing.claimable()) numbers.push_back(standing.step().seq);
    }
    return numbers;
}

Json list(const Tables& tables, const Player& player, Time now) {
    return Json::array(tables.missions,
                       [&](const MissionChain& chain) { return Standing(chain, player, now).describe(); });
}

Json claim(const Tables& tables, Player& player, int missionSeq, Time now) {
    for (const MissionChain& chain : tables.missions) {
        Standing standing(chain, player, now);
        if (standing.step().seq != missionSeq || !standing.claimable()) continue;
        // The reward must be paid before markPaid, which moves step() on to the next mission and
        // its amount. That move also makes a second claim of the same number fail the test above.
        Json reply{{"reward", payReward(chain, player, standing.step().amount)}};
        standing.markPaid(player);
        if (!standing.allPaid()) reply.set("mission_new", standing.describe());
        return reply;
    }
    throw Refusal(Status::NotAllowed, "the mission has no reward waiting");
}

}  // namespace server::missions
