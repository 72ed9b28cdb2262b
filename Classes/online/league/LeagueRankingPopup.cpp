/*
 * Shows the league ranking under two tabs, with the player's own row on top, a separator and then
 * the others. storeRanking splits a server reply between SystemData and UserInfo, and the popup
 * reads both from there, so it should run before the popup is built. changeTab rebuilds rows_ from
 * the stored lists, and the table draws and answers taps by indexing rows_.
 */
#include "online/league/LeagueRankingPopup.h"

#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "engine/ui/TableView.h"
#include "online/league/RankingParts.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kTableTag = 1000;

std::vector<LeagueRankInfo> readRows(const Json& rows) {
    std::vector<LeagueRankInfo> read;
    for (const Json& row : rows) read.push_back(SystemData::createRankInfo(row));
    return read;
}

// Stands in for a player without a rank: the rank fields keep their defaults, and a missing avatar
// or head gives item 0.
LeagueRankInfo unrankedRowOf(const UserInfo& player) {
    const AvatarParts* head = player.getAvatar() != nullptr ? player.getAvatar()->getHead() : nullptr;
    return {.user_seq = player.getUserSeq(),
            .name = player.getUserIDInfo().nick_name,
            .league_point = player.getUserGameInfo().league_point,
            .item_seq = head != nullptr ? head->getItemSeq() : 0};
}

}  // namespace

// ownRow_ is a copy, so a ranking stored while the popup is open does not change it.
LeagueRankingPopup::LeagueRankingPopup()
    : ownRow_(UserInfo::getInstance().getMyLeagueRank().value_or(unrankedRowOf(UserInfo::getInstance()))) {
    RankingParts::addScreenFrame(*this, kDimSeconds, 188, [this] { close(); });
    addSprite(*this, "ui_contest_popup/ranking_popup_title.png", {.at = {360, 1248}, .anchor = anchor::kTop, .z = 3});
    addChild(ColorLayer::create({13, 15, 22}, {720, 136}))->setPositionY(1004);
    addChild(ColorLayer::create({44, 50, 58}, {720, 4}))->setPositionY(1000);
    addNineSlice(*this, "ui_contest_popup/contest_popup_list_bg.png", {3, 3, 2, 2}, {720, 814},
                 {.at = {0, 1000}, .anchor = anchor::kTopLeft});
    const auto tabAt = [this](float x, Tab tab, const std::string& caption) {
        return &addTab({x, 1004}, static_cast<int>(tab), caption, [this, tab] { changeTab(tab); });
    };
    allTabOn_ = tabAt(208, Tab::All, LocalizedString("TEXT_RANKING_TAB_ALL", "All Rank"));
    friendsTabOn_ = tabAt(512, Tab::Friends, LocalizedString("TEXT_RANKING_TAB_FRIEND", "Friend Rank"));

    const TableSource source{
        .count = [this] { return static_cast<int>(rows_.size()); },
        .cellSize = [](int) { return RankingParts::kCellSize; },
        .fill = [this](TableCell& cell, int index) { RankingParts::makeLeagueRankingContent(cell, rows_[index]); },
        .tapped =
            [this](TableCell& cell) {
                const LeagueRankInfo& row = rows_[cell.index()];
                requestGetUserInfo(row.user_seq, row.name, row.rank, row.rank_change);
            }};
    table_ = &addNode(*this, makeRef<TableView>(Size{720, 774}, source), {.at = {0, 186}, .z = 1, .tag = kTableTag});
    // Last, because it shows and hides the tab pictures and reloads the table, all of which must
    // exist.
    changeTab(Tab::All);
}

void LeagueRankingPopup::storeRanking(const Json& reply) {
    UserInfo& player = UserInfo::getInstance();
    SystemData::getInstance().setAllRanks(readRows(reply["all_rank"]));
    player.setFriendRanks(readRows(reply["friend_rank"]));

    // Starting from an unranked row means that a reply without "my_rank" replaces the rank stored
    // before.
    LeagueRankInfo own = unrankedRowOf(player);
    if (const Json row = reply["my_rank"]) {
        own = SystemData::createRankInfo(row);
        own.allRank = own.rank;
        // The rank among friends comes from the player's own row in the list stored above, which
        // is why that list is set first.
        for (const LeagueRankInfo& other : player.getFriendRanks()) {
            if (other.user_seq == player.getUserSeq()) own.friendRank = other.rank;
        }
    }
    player.setMyLeagueRank(own);
}

void LeagueRankingPopup::changeTab(Tab tab) {
    const bool all = tab == Tab::All;
    allTabOn_->setVisible(all);
    friendsTabOn_->setVisible(!all);

    // Changed on a copy, so that ownRow_ keeps both ranks for the next switch.
    LeagueRankInfo own = ownRow_;
    own.rank = all ? own.allRank : own.friendRank;
    // The stored change is shown with the overall rank alone.
    if (!all) own.rank_change = 0;
    // Three friend rows give five in all, with the player's own and the separator; one friend row
    // gives two.
    rows_ = {own, {.rank = RankingParts::kSeparatorRank}};
    const auto& others = all ? SystemData::getInstance().getAllRanks() : UserInfo::getInstance().getFriendRanks();
    // A lone friend row is the player's own.
    if (all || others.size() >= 2) rows_.insert(rows_.end(), others.begin(), others.end());
    table_->reloadData();
}

void LeagueRankingPopup::close() {
    removeFromParent();
    if (delegate_) delegate_->onClickLeagueRankingPopupBackButton(0);
}
