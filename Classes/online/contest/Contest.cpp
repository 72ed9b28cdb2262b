/*
 * Builds a contest from the server's JSON replies and words its dates, remaining time and ranks
 * for display. The constructor reads the full ranking reply, while fromCheck() fills only the
 * number, the name and the rankings, leaving the rest at its defaults. Both paths turn rows into
 * ContestRankInfo through the same function, and both can complete the player's own row from local
 * data. The end is kept as a moment on the device's clock, from which the countdown and the
 * finished state are derived.
 */
#include "online/contest/Contest.h"

#include "core/json/Json.h"
#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "core/text/StringUtils.h"
#include "engine/base/Clock.h"
#include "lobby/notice/DoNotShowStamp.h"

using namespace engine;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::vector<ContestRankInfo> readRows(const Json& rows) {
    std::vector<ContestRankInfo> read;
    for (const Json& row : rows) read.push_back(Contest::createContestRankInfo(row));
    return read;
}

/// The local player, with the results that `results` gives.
ContestRankInfo ownRow(const Json& results) {
    const UserInfo& player = UserInfo::getInstance();
    const AvatarParts* head = player.getAvatar() != nullptr ? player.getAvatar()->getHead() : nullptr;
    // The results are read first and the local identity is written over them, so number, name and
    // head item come from this device, whatever the reply held.
    ContestRankInfo row = Contest::createContestRankInfo(results);
    row.user_seq = player.getUserSeq();
    row.name = player.getUserIDInfo().nick_name;
    row.itemSeqs[0] = head != nullptr ? head->getItemSeq() : 0;
    return row;
}

}  // namespace

Contest::Contest(const Json& reply)
    : isFinish_(reply.getFlag("is_finish")),
      myRank_(reply.has("my_rank") ? createContestRankInfo(reply["my_rank"]) : ownRow({})),
      allRanks_(readRows(reply["all_rank"])) {
    for (const Json& band : reply["rewards"]) rewards_.push_back(createContestReward(band));
    const Json contest = reply["tournament"];
    seq_ = contest.getInt("tournament_seq");
    beforeSeq_ = contest.getInt("before_tournament_seq");
    afterSeq_ = contest.getInt("after_tournament_seq");
    name_ = contest.getString("tournament_name");
    content_ = contest.getString("tournament_content");
    // The total prize arrives as text, unlike the other numbers here.
    totalCash_ = StringUtils::toInt(contest.getString("tournament_total_price"));
    startTime_ = contest.getString("start_date");
    endTime_ = contest.getString("end_date");
    // The reply gives the seconds that remain, not a date. Adding them to the device's clock makes
    // the countdown independent of a difference between the device's and the server's time.
    if (contest.has("end_date2")) endsAt_ = Clock::get().wallSeconds() + contest.getInt("end_date2");
    // The stamp's key contains seq_, so this must come after seq_ is read; before that the key
    // would be "contest0".
    isPopup_ = contest.getFlag("is_popup") && !DoNotShowStamp::isHiddenToday(stampKey());
}

Ref<Contest> Contest::fromCheck(const Json& reply) {
    const Json basics = reply["basic_info"];
    if (!basics) return nullptr;
    auto contest = makeRef<Contest>();
    contest->setSeq(basics.getInt("tournament_seq"));
    contest->setName(basics.getString("tournament_name"));
    contest->setAllRankList(readRows(reply["all_info"]));
    // Without a rank in the reply the own row stays empty, and getMyContestRankInfo() returns an
    // empty optional.
    if (basics.has("rank")) contest->setMyContestRankInfo(ownRow(basics));
    return contest;
}

ContestRankInfo Contest::createContestRankInfo(const Json& row) {
    ContestRankInfo info{.user_seq = row.getInt("user_seq"),
                         .name = row.getString("name"),
                         .tournament_win = row.getInt("tournament_win"),
                         .itemSeqs = {row.getInt("item_seq")},
                         .wing_seq = row.getInt("wing_seq"),
                         .skin_seq = row.getInt("skin_seq"),
                         .rank = row.getInt("rank"),
                         .present = row.getInt("present")};
    // The slot follows from the number itself. With n for kItemSeqsPerType, numbers from n to 2n -
    // 1 belong to slot 0 and those from 2n to 3n - 1 to slot 1. Numbers below n give -1 and are
    // skipped, as are those past the last slot. A head item in this list replaces the one taken
    // from "item_seq".
    for (const int itemSeq : row["item_seqs"].asIntList()) {
        const int slot = itemSeq / kItemSeqsPerType - 1;
        if (slot >= 0 && slot < std::ssize(info.itemSeqs)) info.itemSeqs[slot] = itemSeq;
    }
    return info;
}

ContestReward Contest::createContestReward(const Json& band) {
    return {band.getInt("present"), band.getInt("min_rank"), band.getInt("max_rank")};
}

void Contest::doNotShow() {
    DoNotShowStamp::hideForToday(stampKey());
    isPopup_ = false;
}

bool Contest::getIsFinish() {
    // The result is stored, so turning the device's clock back later does not reopen the contest.
    isFinish_ = isFinish_ || secondsLeft() <= 0;
    return isFinish_;
}

std::string Contest::getPrintStartTime() const {
    return StringUtils::parsePrintTime(startTime_);
}

std::string Contest::getPrintEndTime() const {
    return StringUtils::parsePrintTime(endTime_);
}

std::string Contest::getPrintShortStartTime() const {
    return StringUtils::parsePrintShortTime(startTime_);
}

std::string Contest::getPrintShortEndTime() const {
    return StringUtils::parsePrintShortTime(endTime_);
}

std::string Contest::getPrintEndTimeSimple() const {
    const int left = static_cast<int>(std::max<std::time_t>(secondsLeft(), 0));
    // Days are used only from two full days on, because "1Days" would hide up to 23 hours: 36
    // hours left prints as 36 hours, 50 hours as 2 days. Units are rounded down, and anything
    // under a minute already reads as the end.
    if (left >= 2 * kDay) return LocalizedFormat("TEXT_CONTEST_END_TIME_VALUE_DAY", "%dDays", left / kDay);
    if (left >= kHour) return LocalizedFormat("TEXT_CONTEST_END_TIME_VALUE_HOUR", "%dHours", left / kHour);
    if (left >= kMinute) return LocalizedFormat("TEXT_CONTEST_END_TIME_VALUE_MIN", "%dMin", left / kMinute);
    return LocalizedString("TEXT_CONTEST_END_TIME_VALUE_END", "End");
}

std::string Contest::getPrintSingleRank(int rank) {
    switch (rank) {
        case 1: return LocalizedString("TEXT_CONTEST_RANK_1", "1st");
        case 2: return LocalizedString("TEXT_CONTEST_RANK_2", "2nd");
        case 3: return LocalizedString("TEXT_CONTEST_RANK_3", "3rd");
        default: return LocalizedFormat("TEXT_CONTEST_RANK_ETC", "%dth", rank);
    }
}

std::string Contest::getPrintRank(const ContestReward& reward) {
    const std::string first = getPrintSingleRank(reward.min_rank);
    // A band from 4 to 10 gives "4th~10th" in the default texts, and a band of one rank gives just
    // that rank.
    return reward.single() ? first : first + "~" + getPrintSingleRank(reward.max_rank);
}

std::time_t Contest::secondsLeft() const {
    return endsAt_ - Clock::get().wallSeconds();
}
