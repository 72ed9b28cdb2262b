#pragma once

#include <optional>
#include <string>

#include "core/player/PlayerRecords.h"

class Json;

enum class MailType { DailyBonus = 1, Message = 2, EventReward = 3, AccessReward = 4, Inspection = 5, Contest = 6 };

/// One mail, with at most one reward.
class MailContent {
public:
    /// Of several rewards the last of gold, hearts and crosses counts.
    explicit MailContent(const Json& post);

    int getSeq() const { return seq_; }
    bool isReward() const { return rewardType_.has_value(); }
    std::optional<RewardType> getRewardType() const { return rewardType_; }
    int getValue() const { return value_; }
    /// The text to show.
    std::string getComment() const;

private:
    int seq_;
    MailType type_;
    std::string comment_;
    std::optional<RewardType> rewardType_;
    int value_ = 0;
};
