/*
 * Turns one row of the server's mission list into a mission with a title and a state. The JSON
 * constructor copies the plain fields, picks a title by mission type, and then derives the state
 * from the taken flag and the two counts. Both title paths try the string table first and fall
 * back to the server's own wording. The resulting object is changed afterwards through its setters
 * or takeProgressOf.
 */
#include "lobby/mission/MissionContent.h"

#include <fmt/core.h>

#include "core/json/Json.h"
#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"

namespace {

RewardType rewardTypeOf(int serverType) {
    switch (serverType) {
        case 1: return RewardType::Heart;
        case 2: return RewardType::Gold;
        case 4: return RewardType::Part;
        default: return RewardType::Cross;
    }
}

/// The kinds of event mission whose title names the target.
bool isCountedKind(int kind) {
    // Kinds 11 and 12 are left out, as is whatever lies outside 1 to 15; their titles are shown
    // without a number.
    return (kind >= 1 && kind <= 10) || (kind >= 13 && kind <= 15);
}

std::string eventTitleOf(int kind, int target, std::string_view serverTitle) {
    // Kind 3 with target 5 looks up the key ending in KIND_3 and formats 5 into it; kind 11 takes
    // the text of its key as it stands.
    const std::string key = fmt::format("TEXT_COMMON_MISSION_TITLE_FORMAT_KIND_{}", kind);
    if (!hasLocalizedString(key)) return std::string(serverTitle);
    return isCountedKind(kind) ? LocalizedFormat(key, "", target) : LocalizedString(key);
}

}  // namespace

MissionContent::MissionContent(const Json& mission)
    : values_{
          .seq = mission.getInt("mission_seq"),
          .missionType = MissionType{mission.getInt("mission_type")},
          .count = mission.getInt("mission_number"),
          .maxCount = mission.getInt("mission_all_number"),
          .rewardType = rewardTypeOf(mission.getInt("reward_type")),
          .reward = mission.getInt("reward_val"),
          .kind = mission.getInt("mission_kind_type"),
          .ended = mission.getFlag("mission_end"),
          .itemSeq = mission.getInt("item_seq"),
          .expiredDate = mission.getInt("expired_date"),
      } {
    const std::string serverTitle = mission.getString("mission_name");
    values_.text = values_.missionType == MissionType::Event ? eventTitleOf(values_.kind, values_.maxCount, serverTitle)
                                                             : titleOf(values_.seq, serverTitle);
    // The taken flag must be tested before the counts, because a collected mission has usually
    // reached its target too. With 5 of 5 the flag decides between taken and waiting; 4 of 5
    // without the flag keeps the default, in progress.
    if (mission.getFlag("mission_status")) {
        values_.state = MissionState::RewardTaken;
    } else if (values_.count >= values_.maxCount) {
        values_.state = MissionState::RewardWaiting;
        UserInfo::getInstance().SetMissionRewardExist(true);
    }
}

engine::Ref<MissionContent> MissionContent::create(Values values) {
    return engine::makeRef<MissionContent>(std::move(values));
}

std::string MissionContent::titleOf(int seq, std::string_view serverTitle) {
    // The server may add missions that this client's tables do not know, so a missing key is no fault.
    const std::string key = fmt::format("TEXT_MISSION_SEQ_{}", seq);
    return hasLocalizedString(key) ? LocalizedString(key) : std::string(serverTitle);
}

// The mission type, kind and item number also stay, so the mission remains under the tab where it
// was.
void MissionContent::takeProgressOf(const MissionContent& other) {
    values_.seq = other.getSeq();
    values_.text = other.getText();
    values_.reward = other.getReward();
    values_.count = other.getCount();
    values_.maxCount = other.getMaxCount();
    values_.state = other.getState();
}
