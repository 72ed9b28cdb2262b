/*
 * Shows one contest at a time, with a summary above two tabs for the ranking and the rules. The
 * constructor builds the fixed frame, arrows and tabs once; updateContestInfo() then rebuilds
 * everything that depends on contest_. The arrows request a neighbouring contest, and a good reply
 * replaces contest_ and runs the same rebuild. As a rebuild creates both tab pages anew,
 * changeTab() has to follow it to hide the one not chosen.
 */
#include "online/contest/ContestPopup.h"

#include <fmt/core.h>

#include "core/player/UserInfo.h"
#include "engine/ui/TableView.h"
#include "online/contest/ContestContent.h"
#include "online/league/RankingParts.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using namespace ContestContent;

namespace {

enum Tag { kNextTag = 10, kPreviousTag = 11, kTableTag = 1000 };

constexpr int kListZ = 10;
constexpr float kRuleLeft = 46;
constexpr float kBandPitch = 40;

std::string picture(std::string_view name) {
    return fmt::format("ui_contest_popup/contest_popup_{}", name);
}

// The anchor is the top left corner, so `top` is the text's upper edge and the text extends
// downwards from it.
Label& addRuleText(Node& page, std::string_view text, float top, bool heading) {
    return addLabel(page, text,
                    {.at = {kRuleLeft, top},
                     .anchor = anchor::kTopLeft,
                     .size = heading ? 32.0F : 28.0F,
                     .color = heading ? kHeadingGreen : kWhite,
                     .box = {600, 0},
                     .align = HAlign::Left});
}

void addPrizeBand(Node& page, const ContestReward& reward, float y) {
    const Label& ranks =
        addLabel(page, Contest::getPrintRank(reward), {.at = {kRuleLeft, y}, .anchor = anchor::kLeft, .size = 28});
    // The line fills the space between ranks and prize and always ends at x = 530. Ranks 100 wide
    // give a length of 320 and a start at 210, which is 64 past the text's end at 146; that gap is
    // the same for every width below 420. From 420 on the length is held at 0 instead of going
    // negative.
    const float length = std::max(420 - ranks.width(), 0.0F);
    // The line is 2 high, so y - 1 centres it on the texts' middle.
    page.addChild(ColorLayer::create(kWhite, {length, 2}))->setPosition({530 - length, y - 1});
    addLabel(page, prizeText(reward.present),
             {.at = {646, y}, .anchor = anchor::kRight, .size = 28, .color = {232, 236, 5}, .fitWidth = 110});
}

}  // namespace

ContestPopup::ContestPopup(Ref<Contest> contest) : contest_(std::move(contest)) {
    addFadingDim(*this);
    addSprite(*this, picture("cash_bg.png"), {.at = {360, 1139}, .z = 1});
    addChild(ColorLayer::create({13, 15, 22}, {720, 100}))->setPositionY(718);
    addChild(ColorLayer::create({44, 50, 58}, {720, 4}))->setPositionY(714);
    addNineSlice(*this, picture("list_bg.png"), {3, 3, 2, 2}, {720, 535}, {.at = {360, 714}, .anchor = anchor::kTop});
    addSprite(*this, picture("bottom_frame.png"), {.at = {360, 181}, .anchor = anchor::kTop, .z = 1});
    RankingParts::addFootCloseButton(*this, [this] { close(); });

    // The neighbour's number is looked up when the arrow is pressed, not when it is made, so the
    // arrows stay right after another contest has been loaded.
    nextArrow_ = &addButton(*this, pressable(picture("move_button_right")),
                            [this] { requestGetContestInfo(contest_->getAfterTournamentSeq()); },
                            {.at = {554, 1192}, .anchor = anchor::kTopLeft, .z = 8, .tag = kNextTag});
    previousArrow_ = &addButton(*this, pressable(picture("move_button_left")),
                                [this] { requestGetContestInfo(contest_->getBeforeTournamentSeq()); },
                                {.at = {164, 1192}, .anchor = anchor::kTopRight, .z = 8, .tag = kPreviousTag});
    const auto tabAt = [this](float x, Tab tab, const std::string& caption) {
        return &addTab({x, 718}, static_cast<int>(tab), caption, [this, tab] { changeTab(tab); });
    };
    rankingTabOn_ = tabAt(208, Tab::Ranking, LocalizedString("TEXT_CONTEST_RANKING", "Ranking"));
    ruleTabOn_ = tabAt(512, Tab::Rule, LocalizedString("TEXT_CONTEST_RULE", "Rule"));
    // The pages must be built before the first changeTab(), which uses the table and the rule
    // view.
    updateContestInfo();
    changeTab(Tab::Ranking);
}

void ContestPopup::updateContestInfo() {
    setSummary();
    setTabRanking();
    setTabRule();
    // A neighbour number of 0 means there is none, and hiding the arrow keeps 0 from being
    // requested.
    nextArrow_->setVisible(contest_->getAfterTournamentSeq() != 0);
    previousArrow_->setVisible(contest_->getBeforeTournamentSeq() != 0);
}

void ContestPopup::changeTab(Tab tab) {
    // Each tab owns a pair, its highlighted tab and its page, and the two are shown and hidden
    // together.
    for (Node* part : {rankingTabOn_.get(), table_.get()}) part->setVisible(tab == Tab::Ranking);
    for (Node* part : {ruleTabOn_.get(), ruleView_.get()}) part->setVisible(tab == Tab::Rule);
}

void ContestPopup::requestGetContestInfo(int seq) {
    const Contest* current = UserInfo::getInstance().getCurrentContest();
    // The current contest is asked for without a number and with a different view type, so
    // returning to it through the arrows sends the same parameters as asking for it directly.
    const bool isCurrent = current != nullptr && current->getSeq() == seq;
    request(api::kUserSelectTournamentRanking, isCurrent ? paramsForCurrent() : paramsFor(seq),
            [this](const ApiReply& reply) {
                // Touch is given back before the reply is judged, so a failed request does not
                // leave the screen locked. In that case the contest shown before stays as it is.
                setEnableTouchEvent(true);
                if (const Ref<Contest> contest = readOrComplain(reply)) {
                    setContest(contest);
                    updateContestInfo();
                    changeTab(Tab::Ranking);
                }
            });
}

void ContestPopup::setSummary() {
    // The whole summary hangs on one group, so removing that node clears the old banner, digits
    // and columns together.
    removeChild(summary_.get());
    summary_ = &addGroup(*this, {.z = 3});
    addBanner(*summary_, *contest_, LocalizedString("TEXT_CONTEST_TOTAL_PRICE", "TOTAL PRIZE"));
    addPrizeDigits(*summary_, *contest_, {207, 1000}, 85);

    const auto addColumn = [this](float x, const std::string& caption, const std::string& value) {
        addLabel(*summary_, caption, {.at = {x, 888}, .size = 24, .color = kCaptionYellow, .fitWidth = 170});
        addLabel(*summary_, value, {.at = {x, 854}, .size = 28, .fitWidth = 170}).setShadow({2, -3});
    };
    // Without an own row the default one stands in. Its rank is 0, which prints as a dash for both
    // wins and ranking.
    const ContestRankInfo own = contest_->getMyContestRankInfo().value_or(ContestRankInfo{});
    addColumn(156, LocalizedString("TEXT_CONTEST_END_TIME", "Ends in"), contest_->getPrintEndTimeSimple());
    addColumn(360, LocalizedString("TEXT_CONTEST_WIN", "Wins"),
              own.rank == 0 ? "-" : std::to_string(own.tournament_win));
    addColumn(564, LocalizedString("TEXT_CONTEST_RANKING", "Ranking"), own.rank == 0 ? "-" : std::to_string(own.rank));
}

void ContestPopup::setTabRanking() {
    // The table's callbacks share this one list and keep it alive, so they do not depend on
    // contest_, which may be replaced while the table exists.
    const auto rows = std::make_shared<std::vector<ContestRankInfo>>(contest_->getAllRankList());
    // The player's own row goes to index 0 and a separator to index 1, so the first row of the
    // ranking is at index 2.
    rows->insert(rows->begin(), {contest_->getMyContestRankInfo().value_or(ContestRankInfo{}),
                                 {.rank = RankingParts::kSeparatorRank}});
    const TableSource source{
        .count = [rows] { return static_cast<int>(rows->size()); },
        .cellSize = [](int) { return RankingParts::kCellSize; },
        .fill = [rows](TableCell& cell, int index) { makeContestRankingContent(cell, (*rows)[index]); },
        .tapped =
            [this, rows](TableCell& cell) {
                const ContestRankInfo& row = (*rows)[cell.index()];
                requestGetUserInfo(row.user_seq, row.name, row.rank);
            }};
    removeChild(table_.get());
    TableView& table =
        addNode(*this, makeRef<TableView>(Size{720, 500}, source), {.at = {0, 180}, .z = kListZ, .tag = kTableTag});
    table.reloadData();
    table_ = &table;
}

void ContestPopup::setTabRule() {
    removeChild(ruleView_.get());
    ScrollView& view = addNode(*this, makeRef<ScrollView>(Size{720, 522}), {.at = {0, 184}, .z = kListZ});
    ruleView_ = &view;
    Node& page = view.container();
    const float bands = kBandPitch * static_cast<float>(contest_->getRewardList().size());
    // Created at 0 only to be measured: the page's height depends on how tall the rules turn out,
    // and the label is moved to its place afterwards.
    Label& rules = addRuleText(page, contest_->getContent(), 0, false);
    // Positions count upwards from the page's bottom. With five bands and rules 400 high, bands is
    // 200 and the height 902: the name is at 862, the rules run from 814 down to 414, and the
    // period's heading follows at 372. The 302 covers the headings, the dates and the gaps.
    const float height = rules.height() + bands + 302;
    rules.setPositionY(height - 88);
    addRuleText(page, contest_->getName(), height - 40, true);
    addRuleText(page, LocalizedString("TEXT_CONTEST_PERIOD", "Event Period"), bands + 172, true);
    addRuleText(page, contest_->getPrintStartTime() + " ~ " + contest_->getPrintEndTime(), bands + 130, false);
    addRuleText(page, LocalizedString("TEXT_CONTEST_PRIZE_DETAIL", "Prize Detaile"), bands + 62, true);
    // The first band sits at bands + 2 and each further one 40 lower, so the last is at 42 however
    // many there are: with five, 202 down to 42.
    float y = bands + 2;
    for (const ContestReward& reward : contest_->getRewardList()) {
        addPrizeBand(page, reward, y);
        y -= kBandPitch;
    }
    // The container gets its size before minOffset() is asked for, since the limits of scrolling
    // depend on how tall the page is.
    view.setContainerSize({720, height});
    view.setContentOffset(view.minOffset());
}

void ContestPopup::close() {
    removeFromParent();
    if (delegate_) delegate_->onClickContestPopupBackButton(0);
}
