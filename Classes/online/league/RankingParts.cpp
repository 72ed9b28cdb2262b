/*
 * Builds the pieces that ranking rows and full-screen popups are made of, each as child nodes of a
 * parent that the caller passes in. A row lives in a reusable cell: a make function gives the cell
 * its permanent layer and line once, and an update function then empties that layer and draws the
 * row into it. The make call must come first, because the update looks both children up by tag and
 * uses them without a check. The league row is drawn on top of the common row, in the layer that
 * the common update hands back. No state is kept here between calls.
 */
#include "online/league/RankingParts.h"

#include <fmt/core.h>

#include <cstdlib>

#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "engine/render/ClipNode.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace RankingParts {
namespace {

// Only kContentTag and kLineTag are looked up again in this code, so those two must stay unique
// among a cell's children.
enum Tag {
    kBackgroundTag = 10000,
    kHeadTag = 10001,
    kNameTag = 10002,
    kRankTag = 10003,
    kChangeTag = 10004,
    kChangeBoxTag = 10005,
    kArrowTag = 10006,
    kLeagueIconTag = 10007,
    kPointsTag = 10008,
    kRankBoxTag = 10009,
    kHeadClipTag = 10010,
    kLineTag = 10011,
    kContentTag = 10012,
};

constexpr float kSmallBoxHeight = 30;
constexpr float kSmallBoxWidth = 75;
constexpr float kNarrowChangeBox = 56;

std::string picture(std::string_view name) {
    return fmt::format("ui_contest_popup/{}.png", name);
}

/// A box that is made once its text has been measured, so the text is added to `parent`, above it.
Label& addSmallText(Node& parent, std::string_view text, Vec2 at, int tag) {
    return addLabel(parent, text, {.at = at, .anchor = anchor::kLeft, .z = 2, .tag = tag, .size = 20});
}

void addHead(Node& content, int itemSeq) {
    const std::string name = UserInfo::getInstance().parseNameToItemSeq(itemSeq);
    // An item without a name leaves the row without a head; the rest of the row is still drawn.
    if (name.empty()) return;
    const auto mask = Sprite::create(picture("character_icon_mask"));
    Node& clip = addNode(content, ClipNode::create(mask), {.at = {77, 57}, .z = 1, .tag = kHeadClipTag});
    addSprite(clip, fmt::format("ui_zombieset_scene/parts_icon/character_head_{}.png", name),
              {.tag = kHeadTag, .scale = 0.7F});
}

}  // namespace

void addScreenFrame(Node& popup, float dimSeconds, float bottomFrameTop, std::function<void()> onClose) {
    addFadingDim(popup, {.at = kScreenCenter}, dimSeconds);
    addSprite(popup, picture("ranking_popup_top_frame"), {.at = {360, 1280}, .anchor = anchor::kTop, .z = 2});
    addSprite(popup, picture("contest_popup_bottom_frame"),
              {.at = {360, bottomFrameTop}, .anchor = anchor::kTop, .z = 2});
    addFootCloseButton(popup, std::move(onClose));
}

void addFootCloseButton(Node& popup, std::function<void()> onClose) {
    motion::popInNow(addCloseButton(popup, std::move(onClose), {.at = {360, 86}, .z = 30, .tag = kCloseTag}));
}

std::string leagueIconFor(int points) {
    return League::getSmallLeagueImagePath(SystemData::getInstance().parseLeagueSeqToLeaguePoint(points));
}

Node& addRankBox(Node& parent, Vec2 at, int rank) {
    Node& group = addGroup(parent, {.at = at, .anchor = anchor::kBottomLeft, .z = 1, .tag = kRankBoxTag});
    const std::string text = rank == 0 ? "-" : LocalizedFormat("TEXT_RANKING_RANK_FORMAT", "Rank.%d", rank);
    // The text starts 12 from the left edge, and the 22 leaves 10 free on its right. A text 40
    // wide needs 62 and gets the minimum of 75; a text 70 wide gets a box of 92.
    const float width = std::max(kSmallBoxWidth, addSmallText(group, text, {12, 0}, kRankTag).width() + 22);
    addNineSlice(group, picture("rank_content_rank_box"), {6, 6, 61, 17}, {width, kSmallBoxHeight},
                 {.anchor = anchor::kLeft});
    // The group takes the box's width, since callers read it to place what follows. Its height of
    // 0 keeps the group's origin on the line through the middle of the box.
    group.setContentSize({width, 0});
    return group;
}

void addChangeBox(Node& parent, Vec2 at, int change) {
    if (change == 0) return;
    const std::string stem = change > 0 ? "rank_content_up" : "rank_content_down";
    // The sign is shown by the arrow and the colour of the box, so the number is written without
    // it. llabs works on a wider type, so even the lowest int has a positive counterpart.
    Label& number = addSmallText(parent, std::to_string(std::llabs(change)), at + Vec2{30, 0}, kChangeTag);
    constexpr float kMargins = 36;
    const float wide = number.width() + kMargins;
    // The width jumps: up to 75 the narrow box is used, beyond that the box grows with the number.
    // A number 50 wide gives 86 and keeps its size. One 30 wide gives 66, so the box is 56 and the
    // number shrinks to 22/30 of its size.
    const float width = wide > kSmallBoxWidth ? wide : kNarrowChangeBox;
    // A number that is too short to widen the box can still be too long for it.
    number.setScale(std::min((width - kMargins + 2) / number.width(), 1.0F));
    addNineSlice(parent, picture(stem + "_bg"), {6, 6, 44, 18}, {width, kSmallBoxHeight},
                 {.at = at, .anchor = anchor::kLeft, .z = 1, .tag = kChangeBoxTag});
    addSprite(parent, picture(stem + "_arrow"),
              {.at = at + Vec2{12, 0}, .anchor = anchor::kLeft, .z = 1, .tag = kArrowTag});
}

void makeCommonRankContent(Node& cell) {
    addGroup(cell, {.tag = kContentTag});
    addSprite(cell, picture("contest_popup_ranking_line"), {.at = {360, 54}, .tag = kLineTag});
}

Node* updateCommonRankContent(Node& cell, int userSeq, std::string_view name, int itemSeq, int rank, int change) {
    Node& content = *cell.childByTag(kContentTag);
    // Cells are reused for other rows, so the old content goes first; otherwise the new row would
    // be drawn over it. The line is switched both ways for the same reason, as a cell may have
    // been the separator before.
    content.removeAllChildren();
    cell.childByTag(kLineTag)->setVisible(rank == kSeparatorRank);
    if (rank == kSeparatorRank) return nullptr;

    const bool own = userSeq == UserInfo::getInstance().getUserSeq();
    addNineSlice(content, own ? picture("rank_content_my_bg") : std::string(kRowPicture), kRowMiddle, {674, 107},
                 {.at = {360, 0}, .anchor = anchor::kBottom, .tag = kBackgroundTag});
    addHead(content, itemSeq);
    addLabel(content, name,
             {.at = {131, 70}, .anchor = anchor::kLeft, .z = 1, .tag = kNameTag, .size = 40, .fitWidth = 254})
        .setShadow({2, -3});
    // The change box starts 10 to the right of the rank box, wherever that ends: 131 + width + 10.
    addChangeBox(content, {addRankBox(content, {131, 30}, rank).width() + 141, 30}, change);
    return &content;
}

void makeLeagueRankingContent(Node& cell, const LeagueRankInfo& row) {
    makeCommonRankContent(cell);
    updateLeagueRankingContent(cell, row);
}

void updateLeagueRankingContent(Node& cell, const LeagueRankInfo& row) {
    Node* content = updateCommonRankContent(cell, row.user_seq, row.name, row.item_seq, row.rank, row.rank_change);
    // The separator has no content layer, so it gets neither league icon nor points.
    if (content == nullptr) return;
    addSprite(*content, leagueIconFor(row.league_point),
              {.at = {517, 56}, .anchor = anchor::kRight, .z = 1, .tag = kLeagueIconTag});
    Sprite& box = addSprite(*content, picture("league_rank_content_point_box"), {.at = {595, 56}, .z = 1});
    addSprite(box, kTrophyPicture, {.at = {126, box.height() / 2}});
    addLabel(
        box, std::to_string(row.league_point),
        {.at = box.contentSize().center() + Vec2{14, 0}, .anchor = anchor::kRight, .tag = kPointsTag, .fitWidth = 80});
}

}  // namespace RankingParts
