#pragma once

#include <optional>
#include <vector>

#include "core/net/ServerRequest.h"
#include "core/scene/BattleRecords.h"
#include "engine/base/Ref.h"

class AvatarParts;
class RewardBox;

/// What a stage battle has paid.
struct StageGains {
    int gold = 0;
    /// The player's own part, which already counts the new copy; null when none was won.
    engine::Ref<AvatarParts> part{};
};

/// A league chest, and the points gathered towards it.
struct ChestProgress {
    int boxType = 0;
    int points = 0;
};

/// What a versus battle has changed.
struct VersusGains {
    /// The win streak; 0 unless the battle was won.
    int victoryValue = 0;
    int leaguePoints = 0;
    int chestPoints = 0;
    ChestProgress before{};
    ChestProgress after{};
    /// In opening order. What they hold is given to the player as they open.
    std::vector<engine::Ref<RewardBox>> chests{};
};

/// Telling the server of a finished battle, and taking its answer into the local player's state.
namespace ResultReport {

RequestParams stageParams(const BattleOutcome& outcome);
RequestParams versusParams(const BattleOutcome& outcome);

// Both take a reply whose status is 0.

StageGains applyStageReply(const BattleOutcome& outcome, const Json& reply);
/// Nothing when the reply lacks the player's record; only the totals are taken then.
std::optional<VersusGains> applyVersusReply(GameResult result, const Json& reply);

}  // namespace ResultReport
