/*
 * Builds a table of rows, each with a picture, a versus button and a heart, and keeps the state of
 * the hearts in the key-value store. The rows come from the friends or from samples, and both go
 * through showRows, which replaces the table. Pictures that arrive later are handed out from the
 * top row down. A pressed heart locks the list and is remembered; sendHeartCell then marks it, and
 * clearTouch has to be called before another heart can be pressed.
 */
#include "online/social/FriendRankingList.h"

#include <algorithm>
#include <array>

#include "core/player/UserInfo.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/TableView.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

/// Stored under a friend's id, or absent, while a heart can be sent.
constexpr int kHeartUnsent = -1;
constexpr float kPictureSide = 80;

constexpr int kHeartTag = 44;
constexpr int kPictureTag = 50;
constexpr int kBackgroundTag = 100;
constexpr int kNameTag = 101;
constexpr int kClassTag = 102;
constexpr int kVersusTag = 220;
constexpr int kHeartMenuTag = 300;
constexpr int kVersusMenuTag = 500;

/// A node is owned through a Ref, so the singleton is what holds it.
struct Keeper : Singleton<Keeper> {
    Ref<FriendRankingList> list = makeRef<FriendRankingList>();
};

// An id with no entry reads as -1, because friendSetting passes that as the default, and gives
// CanBeSent. Every other number, such as 0 or 1700, gives NotAvailable.
HeartState heartStateOf(int stored) {
    return stored == kHeartUnsent ? HeartState::CanBeSent : HeartState::NotAvailable;
}

std::string_view backgroundOf(int friendRank) {
    switch (friendRank) {
        case 1: return "ui_main_scene/list_1st.png";
        case 2: return "ui_main_scene/list_2nd.png";
        case 3: return "ui_main_scene/list_3rd.png";
        default: return "ui_main_scene/list_basic.png";
    }
}

// ReadyToSend is the one named state that reaches the default.
std::string_view heartPictureOf(HeartState state) {
    switch (state) {
        case HeartState::CanBeSent: return "ui_main_scene/heartOn_Btn.png";
        case HeartState::Sent:
        case HeartState::NotAvailable: return "ui_main_scene/heartOff_Btn.png";
        default: return "ui_main_scene/heartSend_Btn.png";
    }
}

// Shrinks a picture to fit a square but never enlarges it. With side 80, a picture of 160 by 120
// gets 80/160 = 0.5, and one of 40 by 40 gets 80/80 = 1. Having side among the maxima also keeps
// the divisor above zero.
void fitInto(Node& picture, float side) {
    picture.setScale(side / std::max({picture.width(), picture.height(), side}));
}

}  // namespace

FriendRankingList& FriendRankingList::getInstance() {
    return *Keeper::getInstance().list;
}

void FriendRankingList::friendSetting(const std::vector<FriendInfo>& friends) {
    Rows rows;
    for (const FriendInfo& info : friends) {
        const HeartState heart = heartStateOf(KeyValueStore::get().getInt(info.user_id, kHeartUnsent));
        rows.push_back(makeRef<RankingContent>(info.user_id, info.nickname, TextureCache::get().load("p_1.png"), 1,
                                               "ui_common/common_ui_icon_heart.png", true, heart));
    }
    showRows(std::move(rows), {2, 530});
}

void FriendRankingList::basicUiSetting() {
    constexpr std::array<std::pair<const char*, const char*>, 7> kSamples{{{"Mortimer", "zombiegod.png"},
                                                                           {"Hazel", "zombielord.png"},
                                                                           {"Grub", "rottenlich.png"},
                                                                           {"Wanda", "primelich.png"},
                                                                           {"Stitch", "fighter.png"},
                                                                           {"Maggie", "newlich.png"},
                                                                           {"Crumble", "rottenboy.png"}}};
    Rows rows;
    for (const auto& [name, icon] : kSamples) {
        const int place = static_cast<int>(rows.size());
        // The remainders make the samples cover every look. Place 0 gives p_1.png, rank 1 and
        // ReadyToSend; place 5 gives p_2.png, rank 6 and CanBeSent. The comparison yields a bool,
        // which selects the constructor that takes isVs and not the one with a class rank.
        rows.push_back(makeRef<RankingContent>(name, fmt::format("p_{}.png", place % 4 + 1), place + 1, icon,
                                               place % 2 == 0, static_cast<HeartState>(place % 4 + 1)));
    }
    showRows(std::move(rows), {2, 425});
}

// Takes the rows from top to bottom and stores them reversed, since the table fills from the
// bottom up. Of seven rows the top one ends at index 6, which is where the pictures start. The
// rows have to be in place before reloadData, because the table asks its source for their count
// and content.
void FriendRankingList::showRows(Rows rows, Vec2 at) {
    std::ranges::reverse(rows);
    rows_ = std::move(rows);
    nextPictureRow_ = static_cast<int>(rows_.size()) - 1;
    if (table_ != nullptr) table_->removeFromParent();
    const TableSource source{.count = [this] { return static_cast<int>(rows_.size()); },
                             .cellSize =
                                 [](int) {
                                     return Size{608, 110};
                                 },
                             .fill = [this](TableCell& cell, int index) { fillCell(cell, index); },
                             .tapped = [](TableCell& cell) { log("friend row {} touched", cell.index()); }};
    table_ = &addNode(*this, makeRef<TableView>(Size{665, 455}, source, ScrollDirection::Vertical, FillOrder::BottomUp),
                      {.at = at});
    table_->reloadData();
}

void FriendRankingList::fillCell(Node& cell, int index) {
    const Ref<RankingContent> row = rows_[index];
    // Noted so that storeHeart can find the cell of this row again.
    row->setTableIndex(index);
    addSprite(cell, backgroundOf(row->getfriendRank()), {.at = {360, 55}, .tag = kBackgroundTag});
    addLabel(cell, row->getName(),
             {.at = {260, 65}, .anchor = anchor::kLeft, .tag = kNameTag, .color = {31, 46, 51}, .fitWidth = 195});
    fitInto(addSprite(cell, row->getmyclass(), {.at = {330, 25}, .tag = kClassTag}), 28);

    const NodeOptions picturePlace{.at = {160, 55}, .anchor = anchor::kLeft, .tag = kPictureTag};
    // A row without a profile image falls back to the picture at its path.
    fitInto(row->getProfileImg() ? addNode(cell, Sprite::create(row->getProfileImg()), picturePlace)
                                 : addSprite(cell, row->getimagePath(), picturePlace),
            kPictureSide);

    addButton(addScrollMenu(cell, {.tag = kVersusMenuTag}),
              row->getIsVs() ? "ui_main_scene/main_vs.png" : "ui_main_scene/main_vs_on.png", {},
              {.at = {505, 55}, .tag = kVersusTag});
    // The button holds its own reference to the row, so the press acts on that row and not on
    // whatever stands at the index by then.
    addButton(addScrollMenu(cell, {.tag = kHeartMenuTag}), heartPictureOf(row->getheartState()),
              [this, row] { SelectCallback(row); }, {.at = {600, 55}, .tag = kHeartTag});
}

void FriendRankingList::setProfileImg(const Ref<Texture>& texture) {
    // The index drops below zero once the top-down run has passed the bottom row, and it starts at
    // 0 while there are no rows at all, so both cases need a check.
    if (nextPictureRow_ < 0 || rows_.empty()) return;
    rows_[nextPictureRow_]->setProfileImg(texture);
    // The cell just filled is redrawn first, then the index moves one row down the screen.
    table_->updateCell(nextPictureRow_--);
}

void FriendRankingList::httpRequestListener(const ApiReply& reply) {
    const Ref<Texture> picture = reply.transferred() ? Texture::decode(reply.body(), reply.tag()) : nullptr;
    if (!picture) return log("a friend's picture did not arrive");
    // Kept under the reply's tag even when no row is left to take the picture.
    UserInfo::getInstance().setTexture2D(reply.tag(), picture);
    setProfileImg(picture);
}

// Only remembers the row and locks the list; the heart's state and the store stay as they are
// until sendHeartCell.
void FriendRankingList::SelectCallback(const Ref<RankingContent>& row) {
    if (!touchEnabled_ || row->getheartState() != HeartState::CanBeSent) return;
    touchEnabled_ = false;
    pressedRow_ = row;
}

void FriendRankingList::sendHeartCell(int value) {
    // The reference is weak, so a row that has gone since the press, for instance after a new list
    // was shown, leaves nothing to mark.
    if (!pressedRow_) return;
    // The state has to change before storeHeart, which redraws the cell from it. A value of -1
    // would read as unsent when the friends are next listed.
    pressedRow_->setheartState(HeartState::NotAvailable);
    storeHeart(*pressedRow_, value);
    KeyValueStore::get().flush();
}

void FriendRankingList::chargingHeartCell(std::string_view userId) {
    for (const auto& row : rows_) {
        if (row->getUserID() != userId) continue;
        row->setheartState(HeartState::CanBeSent);
        storeHeart(*row, kHeartUnsent);
    }
}

// Writes the store and redraws the cell, but leaves the row's own state to the caller, who sets it
// beforehand.
void FriendRankingList::storeHeart(RankingContent& row, int value) {
    KeyValueStore::get().setInt(row.getUserID(), value);
    table_->updateCell(row.getTableIndex());
}

void FriendRankingList::onExit() {
    Layer::onExit();
    TouchDispatcher::get().removeAllHandlers();
}
