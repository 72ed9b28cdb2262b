#pragma once

#include "online/contest/ContestPopup.h"

class ContestResultPopupDelegate : public virtual engine::Tracked {
public:
    virtual void onClickContestResultPopupBackButton(int index) = 0;
};

/// The outcome of a finished contest: the best three on a podium, and the player's own row.
class ContestResultPopup : public RankingPopup, public ContestDialogDelegate {
public:
    explicit ContestResultPopup(engine::Ref<Contest> contest);
    static engine::Ref<ContestResultPopup> create(engine::Ref<Contest> contest) {
        return engine::makeRef<ContestResultPopup>(std::move(contest));
    }

    void setContestResultPopupDelegateDelegate(ContestResultPopupDelegate* delegate) { delegate_ = delegate; }
    void close();
    void onClickContestPopupBackButton(int /*index*/) override { setEnableTouchEvent(true); }

private:
    void createRankerInfoLayer(const ContestRankInfo& row);
    void addProfileArea(const engine::Rect& area, int tag);
    /// Tags 1 to 3 are places in the ranking; any other is the player.
    void menuCallbackProfile(int tag);
    void requestGetContestInfo(int seq);

    engine::Ref<Contest> contest_;
    engine::Weak<ContestResultPopupDelegate> delegate_;
};
