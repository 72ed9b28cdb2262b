#pragma once

#include <string>
#include <string_view>

#include "core/player/PlayerRecords.h"
#include "engine/base/Ref.h"

class Json;

enum class MissionType { Ongoing = 1, Daily = 2, Event = 3 };
enum class MissionState { InProgress = 0, RewardWaiting = 1, RewardTaken = 2 };

/// A goal that the server sets and counts.
class MissionContent : public engine::Object {
public:
    struct Values {
        int seq = 0;
        MissionType missionType = MissionType::Ongoing;
        std::string text;
        int count = 0;
        int maxCount = 0;
        int level = 0;
        MissionState state = MissionState::InProgress;
        RewardType rewardType = RewardType::Gold;
        int reward = 0;
        int index = 0;
        int kind = 0;
        bool ended = false;
        int itemSeq = 0;
        int expiredDate = 0;
    };

    /// A mission whose reward waits also sets the local player's mission mark.
    explicit MissionContent(const Json& mission);
    explicit MissionContent(Values values) : values_(std::move(values)) {}
    static engine::Ref<MissionContent> create(Values values);
    /// The string table's title for a mission number, or `serverTitle` when it has none.
    static std::string titleOf(int seq, std::string_view serverTitle);

    /// Copies the number, title, amount, counts and state. What kind of reward it gives stays.
    void takeProgressOf(const MissionContent& other);

    int getSeq() const { return values_.seq; }
    void setSeq(int seq) { values_.seq = seq; }
    MissionType getMissionType() const { return values_.missionType; }
    void setMissionType(MissionType type) { values_.missionType = type; }
    /// The title.
    const std::string& getText() const { return values_.text; }
    void setText(std::string_view text) { values_.text = text; }
    /// The progress, and its target.
    int getCount() const { return values_.count; }
    void setCoumt(int count) { values_.count = count; }
    int getMaxCount() const { return values_.maxCount; }
    void setMaxCount(int count) { values_.maxCount = count; }
    int getLevel() const { return values_.level; }
    void setLevel(int level) { values_.level = level; }
    MissionState getState() const { return values_.state; }
    void setState(MissionState state) { values_.state = state; }
    RewardType getRewardType() const { return values_.rewardType; }
    void setRewardType(RewardType type) { values_.rewardType = type; }
    int getReward() const { return values_.reward; }
    void setReward(int amount) { values_.reward = amount; }
    /// Its row in the mission table.
    int getIndex() const { return values_.index; }
    void setIndex(int index) { values_.index = index; }
    int getMissionKind() const { return values_.kind; }
    void setMissionKind(int kind) { values_.kind = kind; }
    /// The part that it gives, if that is its reward.
    int getItemSeq() const { return values_.itemSeq; }
    void setItemSeq(int itemSeq) { values_.itemSeq = itemSeq; }
    /// Seconds until an event mission ends.
    int getExpiredDate() const { return values_.expiredDate; }
    void setExpiredDate(int seconds) { values_.expiredDate = seconds; }

private:
    Values values_;
};
