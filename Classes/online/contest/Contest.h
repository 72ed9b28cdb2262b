#pragma once

#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

class Json;

/// A row of a contest's ranking.
struct ContestRankInfo {
    int user_seq = 0;
    std::string name;
    int tournament_win = 0;
    /// Of head, body, leg and weapon.
    std::array<int, 4> itemSeqs{};
    int wing_seq = 0;
    int skin_seq = 0;
    int rank = 0;
    /// The prize.
    int present = 0;
};

/// The prize of a band of ranks.
struct ContestReward {
    int present = 0;
    int min_rank = 0;
    int max_rank = 0;

    bool single() const { return min_rank == max_rank; }
};

/// A time-limited league event with cash prizes by final rank.
class Contest : public engine::Object {
public:
    Contest() = default;
    /// From a reply of "/user/selectTournamentRanking".
    explicit Contest(const Json& reply);
    /// From a reply of "/user/selectCheckTournament"; null when it names no contest.
    static engine::Ref<Contest> fromCheck(const Json& reply);
    static ContestRankInfo createContestRankInfo(const Json& row);
    static ContestReward createContestReward(const Json& band);

    int getSeq() const { return seq_; }
    void setSeq(int seq) { seq_ = seq; }
    /// 0 when there is none.
    int getBeforeTournamentSeq() const { return beforeSeq_; }
    int getAfterTournamentSeq() const { return afterSeq_; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The rules.
    const std::string& getContent() const { return content_; }
    int getTotalCash() const { return totalCash_; }
    const std::string& getStartTime() const { return startTime_; }
    const std::string& getEndTime() const { return endTime_; }
    const std::vector<ContestReward>& getRewardList() const { return rewards_; }
    const std::vector<ContestRankInfo>& getAllRankList() const { return allRanks_; }
    void setAllRankList(std::vector<ContestRankInfo> rows) { allRanks_ = std::move(rows); }
    const std::optional<ContestRankInfo>& getMyContestRankInfo() const { return myRank_; }
    void setMyContestRankInfo(ContestRankInfo row) { myRank_ = std::move(row); }

    /// Whether the announcement is due.
    bool getIsPopup() const { return isPopup_; }
    /// Hides the announcement for the rest of the day.
    void doNotShow();
    /// Becomes true, for good, once the end has passed on the device's clock.
    bool getIsFinish();
    void setIsFinish(bool finished) { isFinish_ = finished; }

    std::string getPrintStartTime() const;
    std::string getPrintEndTime() const;
    std::string getPrintShortStartTime() const;
    std::string getPrintShortEndTime() const;
    /// The time that remains, in its largest useful unit.
    std::string getPrintEndTimeSimple() const;
    static std::string getPrintSingleRank(int rank);
    static std::string getPrintRank(const ContestReward& reward);

private:
    std::time_t secondsLeft() const;
    std::string stampKey() const { return "contest" + std::to_string(seq_); }

    int seq_ = 0;
    int beforeSeq_ = 0;
    int afterSeq_ = 0;
    std::string name_;
    std::string content_;
    int totalCash_ = 0;
    std::string startTime_;
    std::string endTime_;
    /// On the device's clock.
    std::time_t endsAt_ = 0;
    bool isPopup_ = false;
    bool isFinish_ = false;
    std::vector<ContestReward> rewards_;
    std::optional<ContestRankInfo> myRank_;
    std::vector<ContestRankInfo> allRanks_;
};
