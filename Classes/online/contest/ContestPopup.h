/*
 * Declares the popup for a single contest, with a ranking tab and a rule tab, and the interface
 * through which it reports back to whoever opened it. The popup shares ownership of its contest.
 * Swapping in another with setContest changes only the pointer, so updateContestInfo has to follow
 * before the new one shows.
 */
#pragma once

#include "online/contest/Contest.h"
#include "online/league/RankingPopup.h"

class ContestDialogDelegate : public virtual engine::Tracked {
public:
    virtual void onClickContestPopupBackButton(int index) = 0;
};

/// One contest's prize, ranking and rules, with arrows to the one before and the one after.
class ContestPopup : public RankingPopup {
public:
    enum class Tab { Ranking = 12, Rule = 13 };

    explicit ContestPopup(engine::Ref<Contest> contest);
    static engine::Ref<ContestPopup> create(engine::Ref<Contest> contest) {
        return engine::makeRef<ContestPopup>(std::move(contest));
    }

    void setContestDialogDelegate(ContestDialogDelegate* delegate) { delegate_ = delegate; }
    Contest& getContest() const { return *contest_; }
    void setContest(engine::Ref<Contest> contest) { contest_ = std::move(contest); }
    /// Redraws all that depends on the contest.
    void updateContestInfo();
    void changeTab(Tab tab);
    void requestGetContestInfo(int seq);

private:
    void setSummary();
    void setTabRanking();
    void setTabRule();
    void close();

    engine::Ref<Contest> contest_;
    engine::Ref<engine::Node> summary_;
    engine::Ref<engine::Node> nextArrow_;
    engine::Ref<engine::Node> previousArrow_;
    engine::Ref<engine::Node> rankingTabOn_;
    engine::Ref<engine::Node> ruleTabOn_;
    engine::Ref<engine::Node> table_;
    engine::Ref<engine::Node> ruleView_;
    // Weak, because the delegate can be this popup's own parent, as ContestResultPopup is; a
    // strong reference back would form a cycle.
    engine::Weak<ContestDialogDelegate> delegate_;
};
