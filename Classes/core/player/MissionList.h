#pragma once

#include <vector>

#include "engine/base/Ref.h"

class Json;
class MissionContent;

/// The side of UserInfo that holds the missions.
class MissionList {
public:
    using Missions = std::vector<engine::Ref<MissionContent>>;

    /// By type; within a type, waiting rewards first and taken ones last.
    Missions getMissionContents();
    void setMissionContents(Missions missions) { missions_ = std::move(missions); }
    /// Takes the "mission_list" of a mission reply, and works out afresh whether a reward waits.
    void updateMissions(const Json& reply);

    /// Takes the reply that paid for `rewarded`: the others' progress, and the next mission of its chain if there is
    /// one.
    void advanceMissions(const Json& reply, const MissionContent& rewarded);
    bool getMissionRewardExist() const { return rewardWaiting_; }
    void SetMissionRewardExist(bool waiting) { rewardWaiting_ = waiting; }

    /// When the reply has "mission_complete": notes that a reward waits, and announces those missions.
    void updateCompletedMissions(const Json& reply);
    /// Shows one toast that names the missions with these numbers.
    void checkMission(const std::vector<int>& missionSeqs) const;
    void checkMission(const Json& missionSeqs) const;

    static bool MissionSortFun(const engine::Ref<MissionContent>& a, const engine::Ref<MissionContent>& b);

private:
    Missions missions_;
    bool rewardWaiting_ = false;
};
