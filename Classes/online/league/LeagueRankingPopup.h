#pragma once

#include <vector>

#include "core/tables/TableRecords.h"
#include "online/league/RankingPopup.h"

namespace engine {
class TableView;
}

class LeagueRankingPopupDelegate : public virtual engine::Tracked {
public:
    virtual void onClickLeagueRankingPopupBackButton(int index) = 0;
};

/// The ranking by league points, among all players and among friends. A row opens that player's profile.
class LeagueRankingPopup : public RankingPopup {
public:
    enum class Tab { All = 12, Friends = 13 };

    LeagueRankingPopup();
    static engine::Ref<LeagueRankingPopup> create() { return engine::makeRef<LeagueRankingPopup>(); }
    /// Keeps the rows of a good "/user/selectRanking" reply where the popup, and the lobby's profile, find them.
    static void storeRanking(const Json& reply);

    void setLeagueRankingPopupDelegateDelegate(LeagueRankingPopupDelegate* delegate) { delegate_ = delegate; }
    void changeTab(Tab tab);

private:
    void close();

    LeagueRankInfo ownRow_;
    std::vector<LeagueRankInfo> rows_;
    engine::Ref<engine::TableView> table_;
    engine::Ref<engine::Node> allTabOn_;
    engine::Ref<engine::Node> friendsTabOn_;
    engine::Weak<LeagueRankingPopupDelegate> delegate_;
};
