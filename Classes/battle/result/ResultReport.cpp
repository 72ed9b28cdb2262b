/*
 * Translates between a battle and the server's messages about it. The two params functions turn an
 * outcome into request fields, with withFeats adding those that both kinds of battle share. The
 * two apply functions write a reply into the local player's state and return the changes for the
 * screen to show. Their steps are ordered: old values are copied before the reply overwrites them,
 * and streaks are updated before they are read back.
 */
#include "battle/result/ResultReport.h"

#include <algorithm>

#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "widgets/reward/PartCopies.h"
#include "widgets/reward/RewardBox.h"

using namespace engine;

namespace {

constexpr int kStagesPerChapter = 10;
constexpr std::string_view kArcadeAiLevelKey = "user_arcade_ai_level";

// Sends the enum's number, so the numbering of GameResult is part of the protocol.
std::string resultText(GameResult result) {
    return std::to_string(static_cast<int>(result));
}

// Both fields are written even without a part, as "0", so the request keeps the same shape for
// this owner.
void addFinishCount(RequestParams& params, const std::string& owner, const AvatarParts* part) {
    params[owner + "_seq"] = std::to_string(part != nullptr ? part->getInvenSeq() : 0);
    params[owner + "_command_cnt"] = std::to_string(part != nullptr ? part->getFinishSuccessCount() : 0);
}

/// `params` with what both kinds of battle report.
RequestParams withFeats(RequestParams params, const BattleOutcome& outcome) {
    // A finishing move counts only in a battle that was won; finishSuccess alone is not enough.
    params["fatality_count"] = outcome.result == GameResult::Win && outcome.finishSuccess ? "1" : "0";
    params["item_count"] = std::to_string(outcome.itemsUsed);
    if (const Avatar* avatar = UserInfo::getInstance().getAvatar()) {
        addFinishCount(params, "weapon", avatar->getWeapon());
        // The head piece stands for the whole set. If no full set is worn, the set fields are left
        // out altogether.
        if (avatar->getIsSet()) addFinishCount(params, "set", avatar->getHead());
    }
    return params;
}

// Taking the larger number keeps a replay from undoing progress: with stage 12 cleared, winning
// stage 5 leaves 12. Losses and draws change nothing.
void saveStageClearData(const BattleOutcome& outcome) {
    int& cleared = UserInfo::getInstance().getUserGameInfo().cleararcadestage;
    if (outcome.result == GameResult::Win) cleared = std::max(cleared, outcome.stageNumber);
}

// Null means that the player's parts hold no such item. The caller then reports no part, while the
// gold is still paid.
AvatarParts* winPart(int itemSeq) {
    AvatarParts* part = UserInfo::getInstance().findPart(itemSeq);
    if (part == nullptr) {
        engine::log("the stage paid the unknown item {}", itemSeq);
        return nullptr;
    }
    addCopies(*part, 1);
    part->setInvenSeq(itemSeq);
    return part;
}

/// A draw is not counted.
void countResult(GameResult result, const Json& record) {
    UserGameInfo& game = UserInfo::getInstance().getUserGameInfo();
    if (result == GameResult::Win) {
        // A win takes the new streak from the server's record, whereas a loss resets it here
        // without asking.
        record.read("victory_val", game.victory_val);
        ++game.win;
    } else if (result == GameResult::Lose) {
        game.victory_val = 0;
        ++game.lose;
        KeyValueStore& store = KeyValueStore::get();
        store.setInt(storeKey::kNetworkLoseCount, store.getInt(storeKey::kNetworkLoseCount) + 1);
    }
}

}  // namespace

namespace ResultReport {

RequestParams stageParams(const BattleOutcome& outcome) {
    // Stages are numbered from 1 across all chapters, so the count is shifted to 0 before it is
    // split. Stage 10 gives index 9, stage 10 of chapter 1; stage 23 gives index 22, stage 3 of
    // chapter 3.
    const int index = outcome.stageNumber - 1;
    return withFeats({{"stage", std::to_string(index % kStagesPerChapter + 1)},
                      {"chapter", std::to_string(index / kStagesPerChapter + 1)},
                      {"success_yn", resultText(outcome.result)},
                      {"single_level", std::to_string(UserInfo::getInstance().getUserGameInfo().arcadeailevel)}},
                     outcome);
}

RequestParams versusParams(const BattleOutcome& outcome) {
    return withFeats({{"victory_yn", resultText(outcome.result)}, {"fight_seq", outcome.fightText}}, outcome);
}

StageGains applyStageReply(const BattleOutcome& outcome, const Json& reply) {
    UserInfo& player = UserInfo::getInstance();
    // Progress comes from the local outcome, not from the reply.
    saveStageClearData(outcome);
    if (const Json level = reply["single_level"]) {
        player.setArcadeAiLevel(level.asInt());
        KeyValueStore::get().setInt(kArcadeAiLevelKey, level.asInt());
    }
    player.applyRewardReply(reply);

    const Json reward = reply["reward"];
    StageGains gains{.gold = reward.getInt("add_gold")};
    if (const Json itemSeq = reward["item_seq"]) gains.part = winPart(itemSeq.asInt());
    // Saved after the level, the rewards and the part have been applied, so that the stored data
    // includes them.
    UserInfo::saveUserGameData(player.getUserGameInfo());
    return gains;
}

std::optional<VersusGains> applyVersusReply(GameResult result, const Json& reply) {
    UserInfo& player = UserInfo::getInstance();
    // Applied before the check for the player's record, so the totals are kept even when the rest
    // of the reply is unusable.
    player.updateReward(reply["reward"]);
    const Json record = reply["user_info"];
    if (!record.isObject()) return std::nullopt;

    UserGameInfo& game = player.getUserGameInfo();
    // The grade follows from the points, so it is worked out again only when new points have come.
    if (record.has("league_point")) {
        record.read("league_point", game.league_point);
        player.updateLeagueGrade();
    }
    countResult(result, record);
    // The level may stand at the top of the reply or inside the record; the top one wins if both
    // are there.
    if (const Json level = (reply.has("multi_level") ? reply : record)["multi_level"]) {
        player.setNetworkAiLevel(level.asInt());
    }
    player.updateCompletedMissions(reply);

    // Must stay between countResult, which sets the streak that is read here, and the two reads
    // below, which replace the chest type and points copied into `before`. The gauge needs both
    // ends.
    VersusGains gains{.victoryValue = result == GameResult::Win ? game.victory_val : 0,
                      .leaguePoints = record.getInt("add_league_point"),
                      .chestPoints = record.getInt("add_achieve_point"),
                      .before = {game.box_type, game.achieve_point}};
    record.read("box_type", game.box_type);
    record.read("achieve_point", game.achieve_point);
    gains.after = {game.box_type, game.achieve_point};
    // The listed boxes come before the single one, and the gauge opens them in this order.
    for (const Json& box : reply["box_list"]) gains.chests.push_back(makeRef<RewardBox>(box));
    if (const Json box = reply["box"]) gains.chests.push_back(makeRef<RewardBox>(box));
    return gains;
}

}  // namespace ResultReport
