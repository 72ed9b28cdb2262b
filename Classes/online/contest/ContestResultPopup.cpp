/*
 * Builds the result screen of a contest: up to three podium columns, the player's own row if there
 * is one, and a button that fetches the contest anew and opens a ContestPopup on top. The
 * constructor does all the layout. Invisible menu items laid over the columns and the row carry
 * tags, which menuCallbackProfile turns back into a ranking entry or the player. The opened
 * ContestPopup reports back through onClickContestPopupBackButton, which turns touch on again
 * here.
 */
#include "online/contest/ContestResultPopup.h"

#include <fmt/core.h>

#include "battle/fighter/Character.h"
#include "core/player/UserInfo.h"
#include "engine/skeleton/SkeletonNode.h"
#include "online/contest/ContestContent.h"
#include "online/league/RankingParts.h"
#include "widgets/layout/Layout.h"

using namespace engine;
using namespace ContestContent;

namespace {

constexpr int kPodiumPlaces = 3;
constexpr int kOwnRowTag = 0;
constexpr int kMoreInformationTag = 6;
constexpr float kWinnersStep = 92;

// Reads slots 0 to 3 of itemSeqs, so a row needs at least four of them.
Ref<Avatar> avatarOf(const ContestRankInfo& row) {
    const auto name = [&](std::size_t slot) { return UserInfo::getInstance().parseNameToItemSeq(row.itemSeqs[slot]); };
    Ref<Avatar> avatar = Avatar::create(name(0), name(1), name(2), name(3));
    // An avatar can come without a head, and then there is nothing to put the skin on.
    if (avatar->getHead() != nullptr) avatar->getHead()->setSkinSeq(row.skin_seq);
    avatar->setWingSeq(row.wing_seq);
    return avatar;
}

}  // namespace

ContestResultPopup::ContestResultPopup(Ref<Contest> contest) : contest_(std::move(contest)) {
    addFadingDim(*this, {.at = kScreenCenter}, kQuickDimSeconds);
    addBanner(*this, *contest_, LocalizedString("TEXT_CONTEST_RESULT", "RESULT"));
    const Sprite& podium = addSprite(*this, "ui_player_popup/contest_result_popup_rank_bg.jpg",
                                     {.at = {360, 1139}, .anchor = anchor::kTop, .z = 1});
    const Sprite& frame = addSprite(*this, "ui_player_popup/player_popup_frame.png",
                                    {.at = {360, podium.boundingBox().y}, .anchor = anchor::kTop, .z = 1});
    // The position is the panel's bottom edge, so its height of 228 is taken off; the extra 2
    // tucks its top under the frame and leaves no seam.
    addChild(ColorLayer::create(kPanelBlue, {720, 228}), 3)->setPositionY(frame.boundingBox().y + 2 - 228);

    const std::vector<ContestRankInfo>& ranks = contest_->getAllRankList();
    // Fewer than three entrants fill fewer columns, and an empty list leaves the podium bare.
    for (std::size_t i = 0; i < std::min<std::size_t>(ranks.size(), kPodiumPlaces); ++i)
        createRankerInfoLayer(ranks[i]);
    if (const auto& own = contest_->getMyContestRankInfo()) {
        makeContestRankingContent(addGroup(*this, {.at = {0, 288}, .z = 4}), *own);
        // Tag 0 lies outside the places 1 to 3, so this row leads to the player even when a podium
        // column shows the same person.
        addProfileArea({23, 288, 674, 107}, kOwnRowTag);
    }
    addButton(*this, pressable("ui_player_popup/player_popup_contest_result_button"),
              [this] { requestGetContestInfo(contest_->getSeq()); },
              {.at = {360, 236},
               .z = 5,
               .tag = kMoreInformationTag,
               .pressedScale = 1.1F,
               .caption = LocalizedString("TEXT_CONTEST_MORE_INFORMATION", "More Information"),
               .captionSize = 36});
    addSprite(*this, "ui_contest_popup/contest_popup_bottom_frame.png",
              {.at = {360, 190}, .anchor = anchor::kTop, .z = 4});
    RankingParts::addFootCloseButton(*this, [this] { close(); });
}

void ContestResultPopup::close() {
    removeFromParent();
    if (delegate_) delegate_->onClickContestResultPopupBackButton(0);
}

void ContestResultPopup::createRankerInfoLayer(const ContestRankInfo& row) {
    // Rank 1 stands in the middle, rank 3 at 196 to the right, and whatever else comes goes 196 to
    // the left.
    const Vec2 foot{row.rank == 1 ? 360 : row.rank == 3 ? 556 : 164, 456};
    // Raises the winner's figure, name plate, prize and tap area together; the two win labels stay
    // at the foot. The winner's plate is thus at 454 + 92 = 546 within the column.
    const float lift = row.rank == 1 ? kWinnersStep : 0;
    Node& column = addGroup(*this, {.at = foot, .z = 4});
    addLabel(column, LocalizedString("TEXT_CONTEST_WIN", "Wins"), {.at = {0, 49}, .z = 1, .size = 24});
    addLabel(column, std::to_string(row.tournament_win), {.at = {0, 23}, .z = 1, .size = 28, .color = {238, 217, 13}});
    // The negative horizontal scale mirrors the figure.
    addNode(column, Character::createSkeletonNode(*avatarOf(row)), {.at = {14, 88 + lift}, .z = 3})
        .setScale(-0.7F, 0.7F);

    const float plateY = 454 + lift;
    addSprite(column, "ui_player_popup/player_popup_contest_cash_title_bg.png", {.at = {0, plateY}, .z = 1})
        .setScaleX(0.7F);
    const Label& name = addLabel(column, row.name, {.at = {-20, plateY}, .z = 2, .size = 26, .fitWidth = 136});
    if (row.rank >= 1 && row.rank <= kPodiumPlaces) {
        // The badge follows the drawn width of the name, so it stays beside short and long ones
        // alike: a name 100 wide puts it at x 52.
        addSprite(column, fmt::format("ui_contest_popup/contest_list_rank_{}.png", row.rank),
                  {.at = {name.boundingBox().width / 2 + 2, plateY}, .z = 2});
    }
    addLabel(column, prizeText(row.present),
             {.at = {0, 510 + lift}, .z = 2, .size = 50, .color = kPrizeYellow, .fitWidth = 190})
        .setShadow({2, -3});
    // Shifting by half the width centres the area on the column. For the winner it spans x 265 to
    // 455 and y 548 to 1048.
    addProfileArea({foot + Vec2{-95, lift}, {190, 500}}, row.rank);
}

void ContestResultPopup::addProfileArea(const Rect& area, int tag) {
    // The item has no pictures and only catches taps, so its size has to be set by hand.
    const auto item = makeRef<MenuItem>(nullptr, nullptr, [this, tag](MenuItem&) { menuCallbackProfile(tag); });
    item->setContentSize(area.size());
    addNode(addMenu(*this, {.z = 12}), item, {.at = area.center(), .tag = tag});
}

// The tag is a rank and serves as an index less one, so the list has to be in rank order: tag 2
// opens ranks[1]. A place past the end of the list does nothing.
void ContestResultPopup::menuCallbackProfile(int tag) {
    const std::vector<ContestRankInfo>& ranks = contest_->getAllRankList();
    if (tag < 1 || tag > kPodiumPlaces) {
        const UserInfo& player = UserInfo::getInstance();
        requestGetUserInfo(player.getUserSeq(), player.getUserIDInfo().nick_name,
                           contest_->getMyContestRankInfo().value_or(ContestRankInfo{}).rank);
    } else if (tag <= std::ssize(ranks)) {
        requestGetUserInfo(ranks[tag - 1].user_seq, ranks[tag - 1].name, ranks[tag - 1].rank);
    }
}

void ContestResultPopup::requestGetContestInfo(int seq) {
    request(api::kUserSelectTournamentRanking, paramsFor(seq), [this](const ApiReply& reply) {
        const Ref<Contest> contest = readOrComplain(reply);
        // With no child popup opened, no back button will turn touch on again, so it is done here.
        if (!contest) return setEnableTouchEvent(true);
        ContestPopup& popup = *addChild(ContestPopup::create(contest), kChildPopupZ);
        // As delegate, this popup hears of the child's back button and takes touches again.
        popup.setContestDialogDelegate(this);
        popup.showAni();
    });
}
