#include "online/league/LeagueRankingPopup.h"

#include "core/net/ServerRequest.h"
#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "engine/ui/TableView.h"
#include "online/league/RankingContent.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"

using namespace engine;

namespace {

constexpr int kTableTag = 1000;
constexpr int kIdleTabOpacity = 150;

std::vector<LeagueRankInfo> readRows(const Json& rows) {
    std::vector<LeagueRankInfo> read;
    for (const Json& row : rows) read.push_back(SystemData::createRankInfo(row));
    return read;
}

LeagueRankInfo unrankedRowOf(const UserInfo& player) {
    const AvatarParts* head = player.getAvatar() != nullptr ? player.getAvatar()->getHead() : nullptr;
    return {.user_seq = player.getUserSeq(),
            .name = player.getUserIDInfo().nick_name,
            .league_point = player.getUserGameInfo().league_point,
            .item_seq = head != nullptr ? head->getItemSeq() : 0};
}

}  // namespace

LeagueRankingPopup::LeagueRankingPopup()
    : ownRow_(UserInfo::getInstance().getMyLeagueRank().value_or(unrankedRowOf(UserInfo::getInstance()))) {
    RankingContent::addScreenFrame(*this, 188, [this] { close(); });
    addSprite(*this, "ui_contest_popup/ranking_popup_title.png", {.at = {360, 1248}, .anchor = anchor::kTop, .z = 3});
    addChild(ColorLayer::create({13, 15, 22}, {720, 136}))->setPositionY(1004);
    addChild(ColorLayer::create({44, 50, 58}, {720, 4}))->setPositionY(1000);
    addNineSlice(*this, "ui_contest_popup/contest_popup_list_bg.png", {20, 20, 20, 20}, {720, 814},
                 {.at = {0, 1000}, .anchor = anchor::kTopLeft});
    allTabOn_ = &addTab(Tab::All, 208, LocalizedString("TEXT_RANKING_TAB_ALL", "All Rank"));
    friendsTabOn_ = &addTab(Tab::Friends, 512, LocalizedString("TEXT_RANKING_TAB_FRIEND", "Friend Rank"));

    const TableSource source{
        .count = [this] { return static_cast<int>(rows_.size()); },
        .cellSize = [](int) { return RankingContent::kCellSize; },
        .fill = [this](TableCell& cell, int index) { RankingContent::makeLeagueRankingContent(cell, rows_[index]); },
        .tapped = [this](TableCell& cell) { requestProfile(rows_[cell.index()]); }};
    table_ = &addNode(*this, makeRef<TableView>(Size{720, 774}, source), {.at = {0, 186}, .z = 1, .tag = kTableTag});
    changeTab(Tab::All);
}

void LeagueRankingPopup::storeRanking(const Json& reply) {
    UserInfo& player = UserInfo::getInstance();
    SystemData::getInstance().setAllRanks(readRows(reply["all_rank"]));
    player.setFriendRanks(readRows(reply["friend_rank"]));

    LeagueRankInfo own = unrankedRowOf(player);
    if (const Json row = reply["my_rank"]) {
        own = SystemData::createRankInfo(row);
        own.allRank = own.rank;
        for (const LeagueRankInfo& other : player.getFriendRanks()) {
            if (other.user_seq == player.getUserSeq()) own.friendRank = other.rank;
        }
    }
    player.setMyLeagueRank(own);
}

void LeagueRankingPopup::showAni() {
    motion::dropIn(*this);
}

void LeagueRankingPopup::changeTab(Tab tab) {
    const bool all = tab == Tab::All;
    allTabOn_->setVisible(all);
    friendsTabOn_->setVisible(!all);

    LeagueRankInfo own = ownRow_;
    own.rank = all ? own.allRank : own.friendRank;
    if (!all) own.rank_change = 0;
    rows_ = {own, {.rank = RankingContent::kSeparatorRank}};
    const auto& others = all ? SystemData::getInstance().getAllRanks() : UserInfo::getInstance().getFriendRanks();
    // A lone friend row is the player's own.
    if (all || others.size() >= 2) rows_.insert(rows_.end(), others.begin(), others.end());
    table_->reloadData();
}

Node& LeagueRankingPopup::addTab(Tab tab, float x, const std::string& caption) {
    const auto choose = [this, tab] { changeTab(tab); };
    Node& off = addButton(*this, "ui_contest_popup/contest_popup_tab_off.png", choose,
                          {.at = {x, 1004}, .anchor = anchor::kBottom, .z = 1, .tag = static_cast<int>(tab)});
    addCaption(off, caption, {.size = 34, .opacity = kIdleTabOpacity});
    Sprite& on = addSprite(*this, "ui_contest_popup/contest_popup_tab_on.png",
                           {.at = {x, 1000}, .anchor = anchor::kBottom, .z = 2});
    addCaption(on, caption, {.size = 34});
    return on;
}

void LeagueRankingPopup::setTouches(bool enabled) {
    table_->setTouchEnabled(enabled);
    // The profile's close button lies exactly over this popup's, and must get the tap.
    for (const Ref<Node>& child : children()) {
        if (auto* menu = dynamic_cast<Menu*>(child.get())) menu->setEnabled(enabled);
    }
}

void LeagueRankingPopup::requestProfile(const LeagueRankInfo& row) {
    if (row.user_seq == 0) return;
    setTouches(false);
    const auto spinner = CustomPopup::create();
    spinner->progressShow();
    const auto answered = [this, row, spinner](const ApiReply& reply) {
        spinner->progressDismiss();
        if (reply.ok()) {
            PlayerProfilePopup::open(*this, this, PlayerProfilePopup::readPlayer(reply, row.name, row.user_seq),
                                     row.rank, row.rank_change);
            return;
        }
        setTouches(true);
        if (!reply.parsed()) CustomPopup::showNetworkError();
    };
    ServerRequest::getInstance().doPost(this, api::kUserSelectTargetInfo,
                                        withLoginToken({{"target_seq", std::to_string(row.user_seq)}}), answered);
}

void LeagueRankingPopup::close() {
    removeFromParent();
    if (delegate_) delegate_->onClickLeagueRankingPopupBackButton(0);
}
