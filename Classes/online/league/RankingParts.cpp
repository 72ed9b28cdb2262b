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

constexpr int kContentTag = 10012;
constexpr float kSmallBoxHeight = 30;
constexpr float kSmallBoxWidth = 75;

std::string picture(std::string_view name) {
    return fmt::format("ui_contest_popup/{}.png", name);
}

/// A box that is made once its text has been measured, so the text is added to `parent`, above it.
Label& addSmallText(Node& parent, std::string_view text, Vec2 at) {
    return addLabel(parent, text, {.at = at, .anchor = anchor::kLeft, .z = 2, .size = 20});
}

void addHead(Node& content, int itemSeq) {
    const std::string name = UserInfo::getInstance().parseNameToItemSeq(itemSeq);
    if (name.empty()) return;
    const auto mask = Sprite::create(picture("character_icon_mask"));
    Node& clip = addNode(content, ClipNode::create(mask), {.at = {77, 57}, .z = 1});
    addSprite(clip, fmt::format("ui_zombieset_scene/parts_icon/character_head_{}.png", name), {.scale = 0.7F});
}

}  // namespace

void addScreenFrame(Node& popup, float bottomFrameTop, std::function<void()> onClose) {
    addFadingDim(popup);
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
    Node& group = addGroup(parent, {.at = at, .anchor = anchor::kBottomLeft, .z = 1});
    const std::string text = rank == 0 ? "-" : LocalizedFormat("TEXT_RANKING_RANK_FORMAT", "Rank.%d", rank);
    const float width = std::max(kSmallBoxWidth, addSmallText(group, text, {12, 0}).width() + 22);
    addNineSlice(group, picture("rank_content_rank_box"), {6, 6, 61, 17}, {width, kSmallBoxHeight},
                 {.anchor = anchor::kLeft});
    group.setContentSize({width, 0});
    return group;
}

void addChangeBox(Node& parent, Vec2 at, int change) {
    if (change == 0) return;
    const std::string stem = change > 0 ? "rank_content_up" : "rank_content_down";
    const float wide = addSmallText(parent, std::to_string(std::llabs(change)), at + Vec2{30, 0}).width() + 36;
    addNineSlice(parent, picture(stem + "_bg"), {6, 6, 44, 18}, {wide > kSmallBoxWidth ? wide : 56, kSmallBoxHeight},
                 {.at = at, .anchor = anchor::kLeft, .z = 1});
    addSprite(parent, picture(stem + "_arrow"), {.at = at + Vec2{12, 0}, .anchor = anchor::kLeft, .z = 1});
}

Node* makeCommonRankContent(Node& cell, int userSeq, std::string_view name, int itemSeq, int rank, int change) {
    if (rank == kSeparatorRank) {
        addSprite(cell, picture("contest_popup_ranking_line"), {.at = {360, 54}});
        return nullptr;
    }
    Node& content = addGroup(cell, {.tag = kContentTag});
    const bool own = userSeq == UserInfo::getInstance().getUserSeq();
    addNineSlice(content, own ? picture("rank_content_my_bg") : std::string(kRowPicture), kRowMiddle, {674, 107},
                 {.at = {360, 0}, .anchor = anchor::kBottom});
    addHead(content, itemSeq);
    addLabel(content, name, {.at = {131, 70}, .anchor = anchor::kLeft, .z = 1, .size = 40, .fitWidth = 260})
        .setShadow({2, -3});
    addChangeBox(content, {addRankBox(content, {131, 30}, rank).width() + 141, 30}, change);
    return &content;
}

void makeLeagueRankingContent(Node& cell, const LeagueRankInfo& row) {
    Node* content = makeCommonRankContent(cell, row.user_seq, row.name, row.item_seq, row.rank, row.rank_change);
    if (content == nullptr) return;
    addSprite(*content, leagueIconFor(row.league_point), {.at = {517, 56}, .anchor = anchor::kRight, .z = 1});
    Sprite& box = addSprite(*content, picture("league_rank_content_point_box"), {.at = {595, 56}, .z = 1});
    addSprite(box, kTrophyPicture, {.at = {126, box.height() / 2}});
    addLabel(box, std::to_string(row.league_point),
             {.at = box.contentSize().center() + Vec2{14, 0}, .anchor = anchor::kRight, .fitWidth = 80});
}

void updateLeagueRankingContent(Node& cell, const LeagueRankInfo& row) {
    cell.removeAllChildren();
    makeLeagueRankingContent(cell, row);
}

}  // namespace RankingParts
