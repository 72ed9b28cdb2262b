/*
 * Keeps the mission list in step with server replies and tells the player about completed
 * missions. A full list replaces the objects, while a paid reward updates them in place, so Refs
 * handed out earlier show the new progress. The flag for a waiting reward is kept beside the list
 * and changes with the replies, not when it is read.
 */
#include "core/player/MissionList.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/json/Json.h"
#include "core/text/LocalizedString.h"
#include "lobby/mission/MissionContent.h"
#include "widgets/popup/CustomPopup.h"

using namespace engine;

MissionList::Missions MissionList::getMissionContents() {
    // Sorts the stored list itself, then returns a copy of its Refs; missions that compare equal
    // keep the order they had.
    std::stable_sort(missions_.begin(), missions_.end(), MissionSortFun);
    return missions_;
}

bool MissionList::MissionSortFun(const Ref<MissionContent>& a, const Ref<MissionContent>& b) {
    if (a->getMissionType() != b->getMissionType()) return a->getMissionType() < b->getMissionType();
    const auto urgency = [](MissionState state) {
        // The higher value sorts first, so -1 puts taken rewards behind every state whose number
        // is zero or more.
        return state == MissionState::RewardTaken ? -1 : static_cast<int>(state);
    };
    return urgency(a->getState()) > urgency(b->getState());
}

void MissionList::updateMissions(const Json& reply) {
    rewardWaiting_ = false;
    const Json rows = reply["mission_list"];
    if (!rows) return;
    missions_.clear();
    for (const Json& row : rows) missions_.push_back(makeRef<MissionContent>(row));
}

void MissionList::advanceMissions(const Json& reply, const MissionContent& rewarded) {
    for (const Json& row : reply["mission_list"]) {
        const MissionContent fresh(row);
        for (const auto& mission : missions_) {
            if (mission->getSeq() == fresh.getSeq()) mission->takeProgressOf(fresh);
        }
    }

    const Json successor = reply["mission_new"];
    for (const auto& mission : missions_) {
        if (mission->getMissionType() != rewarded.getMissionType()) continue;
        if (mission->getMissionKind() != rewarded.getMissionKind()) continue;
        // The finished mission keeps its place in the list: it takes over its successor or, at the
        // end of the chain, stays as taken.
        if (successor) {
            mission->takeProgressOf(MissionContent(successor));
        } else {
            mission->setState(MissionState::RewardTaken);
        }
    }
    // Must follow both loops, or the reward just paid out could still count as waiting.
    rewardWaiting_ = std::ranges::any_of(
        missions_, [](const auto& mission) { return mission->getState() == MissionState::RewardWaiting; });
}

void MissionList::updateCompletedMissions(const Json& reply) {
    const Json completed = reply["mission_complete"];
    // A reply without the key leaves the flag alone, so a reward noted earlier still waits.
    if (!completed) return;
    rewardWaiting_ = true;
    checkMission(completed);
}

void MissionList::checkMission(const Json& missionSeqs) const {
    checkMission(missionSeqs.asIntList());
}

void MissionList::checkMission(const std::vector<int>& missionSeqs) const {
    std::vector<std::string> names;
    for (const int seq : missionSeqs) {
        for (const auto& mission : missions_) {
            if (seq != 0 && mission->getSeq() == seq) names.push_back(MissionContent::titleOf(seq, mission->getText()));
        }
    }
    // Numbers that match no held mission give no name, and without names no toast appears.
    if (names.empty()) return;
    CustomPopup::toast(
        LocalizedFormat("TEXT_MISSION_SUCCESS", "Mission [%s] complete", fmt::to_string(fmt::join(names, ", "))));
}
