/*
 * Shows one player's record as a scrolling column of bands under a fixed title and frame. The
 * constructor draws everything from the player it is given, working from the top edge of the body
 * downwards: each band returns its bottom edge, and a frame strip turns that into the top edge of
 * the next band. Opening goes through a static function that creates the popup, adds it to the
 * opener, sets the delegate and starts the animation. Closing removes the popup and tells the
 * delegate, which is how the opener learns that it may take touches again.
 */
#include "online/profile/PlayerProfilePopup.h"

#include "battle/fighter/Character.h"
#include "core/net/ApiReply.h"
#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/ScrollView.h"
#include "online/league/RankingParts.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr std::string_view kFolder = "ui_player_popup";
constexpr int kPopupZ = 1000;
constexpr int kTabLayerZ = 10;
constexpr Size kViewSize{720, 966};
constexpr Size kBodySize{720, 1190};
constexpr int kLeagueCount = 10;

std::string picture(std::string_view name) {
    return fmt::format("{}/player_popup_{}", kFolder, name);
}

/// A strip between two bands; gives the top edge of the next, which overlaps it a little.
float addFrame(Node& body, float top) {
    return top - addSprite(body, picture("frame.png"), {.at = {360, top}, .anchor = anchor::kTop, .z = 1}).height() + 2;
}

Node& addColorBand(Node& body, Color color, float top, float height, int z) {
    // The layer is placed by its bottom edge, hence top less height; callers can think in top
    // edges throughout.
    return addNode(body, ColorLayer::create(color, {720, height}), {.at = {0, top - height}, .z = z, .color = color});
}

Node& addBox(Node& band, Vec2 topLeft, float height) {
    return addNineSlice(band, RankingParts::kRowPicture, RankingParts::kRowMiddle, {346, height},
                        {.at = topLeft, .anchor = anchor::kTopLeft, .z = 1});
}

// The plate is 290 wide and centred, so in a box of 346 it spans 28 to 318. `valueRight` is where
// the number ends: 246 leaves room for a trophy at 278, while 294 uses the plate nearly to its
// edge.
void addValueLine(Node& box, float y, float valueRight, std::string_view value, Color color) {
    addNineSlice(box, picture("content_box.png"), {10, 10, 37, 36}, {290, 54}, {.at = {box.width() / 2, y}, .z = 1});
    addLabel(
        box, value,
        {.at = {valueRight, y}, .anchor = anchor::kRight, .z = 2, .color = color, .fitWidth = 100, .outline = true});
}

}  // namespace

// `user` must not be null, and must have an avatar, since the bands dereference both. Drawing
// happens only here: a later setUserInfo changes what getUserInfo gives, not what is on screen.
PlayerProfilePopup::PlayerProfilePopup(Player user, int rank, int rankChange) : viewedUser_(std::move(user)) {
    RankingParts::addScreenFrame(*this, kQuickDimSeconds, 180, [this] { menuCallback(RankingParts::kCloseTag); });
    Sprite& title = addSprite(*this, picture("title_bg.png"), {.at = {360, 1214}, .anchor = anchor::kTop, .z = 3});
    addLabel(title, LocalizedString("TEXT_PLAYER_PROFILE_TITLE", "PLAYER PROFILE"),
             {.at = {title.width() / 2, 54}, .z = 4, .size = 34, .fitWidth = 340});

    ScrollView& view = addNode(*this, makeRef<ScrollView>(kViewSize), {.at = {0, 176}, .z = 1});
    // The body is 1190 high and the view 966, so 224 of it is out of sight at any time and the
    // player has to scroll for it.
    view.setBounceable(false);
    view.setContainerSize(kBodySize);
    view.setContentOffset(view.minOffset());
    Node& body = view.container();
    // The inner call runs first and its result feeds the outer one. The character band takes 1190
    // down to 702; a frame 20 high would then give 702 - 20 + 2 = 684 as the top of the parts
    // band, which ends at 498. A new band has to be threaded into this chain in the same way.
    const float partsTop = addFrame(body, addCharacterBand(body, kBodySize.height, rank, rankChange));
    addRecordBand(body, addFrame(body, addPartsBand(body, partsTop)));
    setTabRanking();
    setTabFriendRanking();
}

PlayerProfilePopup::Player PlayerProfilePopup::readPlayer(const ApiReply& reply, const std::string& nickname,
                                                          int userSeq) {
    // The reply fills a separate record, so looking at another player leaves the local player's
    // own record as it is.
    const auto viewed = std::make_shared<UserInfo>();
    viewed->setUserInfo(reply.json(), nickname, userSeq);
    UserInfo& local = UserInfo::getInstance();
    // When players look at themselves, the reply also carries a fresh value for their own account,
    // and this one field is copied into the local record.
    if (userSeq == local.getUserSeq()) {
        reply.json()["target"].read("non_refunds_money", local.getUserGameInfo().non_refunds_money);
    }
    return viewed;
}

PlayerProfilePopup& PlayerProfilePopup::open(Node& opener, PlayerProfilePopupDelegate* delegate, Player user, int rank,
                                             int rankChange) {
    PlayerProfilePopup& popup = *opener.addChild(create(std::move(user), rank, rankChange), kPopupZ);
    // The delegate is set before the popup is shown, so that a close can be reported to the
    // opener.
    popup.setPlayerProfilePopupDelegateDelegate(delegate);
    popup.showAni();
    return popup;
}

void PlayerProfilePopup::showAni() {
    motion::dropIn(*this);
}

void PlayerProfilePopup::menuCallback(int tag) {
    log("PlayerProfilePopup::menuCallback : {}", tag);
    if (tag == RankingParts::kCloseTag) close();
}

void PlayerProfilePopup::renewTabLayer(Ref<Node>& layer) {
    // The reference is empty on the first call, from the constructor. Later calls take the old
    // page off the popup before its reference is replaced, so pages do not pile up.
    if (layer) layer->removeFromParent();
    layer = &addGroup(*this, {.anchor = anchor::kBottomLeft, .z = kTabLayerZ});
}

void PlayerProfilePopup::close() {
    removeFromParent();
    if (delegate_) delegate_->onClickPlayerProfilePopupBackButton(0);
}

float PlayerProfilePopup::addCharacterBand(Node& body, float top, int rank, int rankChange) const {
    constexpr float kHeight = 488;
    constexpr float kNameY = kHeight - 88;
    // The league picks a picture by number, so it is held within 1 to 10: a league of 0 uses
    // picture 1, and 12 would use picture 10.
    const int league = std::clamp(viewedUser_->getUserGameInfo().league, 1, kLeagueCount);
    Sprite& band = addSprite(body, picture(fmt::format("character_info_bg_{}.jpg", league)),
                             {.at = {0, top}, .anchor = anchor::kTopLeft, .z = 1});
    addLabel(band, viewedUser_->getUserIDInfo().nick_name,
             {.at = {16, kNameY}, .anchor = anchor::kLeft, .z = 2, .size = 58, .fitWidth = 346})
        .setShadow({2, -3});
    Node& rankBox = RankingParts::addRankBox(band, {16, kNameY - 52}, rank);
    // Rank 0 means that there is no rank to show. The box is built all the same and only hidden,
    // because its width still places the change box.
    rankBox.setVisible(rank != 0);
    // The box starts at 16 and the gap is another 16, hence 32: after the narrowest box, 75 wide,
    // the change stands at 107.
    RankingParts::addChangeBox(band, {rankBox.width() + 32, kNameY - 52}, rankChange);
    addLeagueBox(band, {16, kNameY - 82});
    addStatsBox(band, {16, kNameY - 210});

    addSprite(band, picture("character_stand.png"), {.at = {720, 0}, .anchor = anchor::kBottomRight, .z = 2});
    // The negative horizontal scale mirrors the figure; both directions are shown at 0.8 of full
    // size.
    addNode(band, Character::createSkeletonNode(*viewedUser_->getAvatar()),
            {.at = {580, 82}, .anchor = anchor::kBottomLeft, .z = 3})
        .setScale(-0.8F, 0.8F);
    return top - kHeight;
}

void PlayerProfilePopup::addLeagueBox(Node& band, Vec2 topLeft) const {
    Node& box = addBox(band, topLeft, 107);
    const float y = box.height() / 2;
    const int points = viewedUser_->getUserGameInfo().league_point;
    addSprite(box, RankingParts::leagueIconFor(points), {.at = {48, y}, .z = 3});
    addSprite(box, RankingParts::kTrophyPicture, {.at = {278, y}, .z = 2});
    addValueLine(box, y, 246, std::to_string(points), kWhite);
}

void PlayerProfilePopup::addStatsBox(Node& band, Vec2 topLeft) const {
    Node& box = addBox(band, topLeft, 164);
    const auto addLine = [&](float y, std::string_view caption, const std::string& value, Color color) {
        addLocalizedSprite(box, caption, kFolder, {.at = {38, y}, .anchor = anchor::kLeft, .z = 2});
        addValueLine(box, y, 294, value, color);
    };
    const Avatar& avatar = *viewedUser_->getAvatar();
    // The lines lie 34 above and below the middle: in a box of 164 that is 116 for power and 48
    // for health.
    addLine(box.height() / 2 + 34, "player_popup_power_text.png", avatar.getPrintPower(), {247, 0, 19});
    addLine(box.height() / 2 - 34, "player_popup_hp_text.png", avatar.getPrintHealth(), {89, 253, 9});
}

float PlayerProfilePopup::addPartsBand(Node& body, float top) const {
    constexpr float kHeight = 186;
    addColorBand(body, {13, 15, 22}, top, kHeight, 2);
    // The centres run 105, 275, 445 and so on. The step is taken for an empty slot too, so each
    // part type keeps its own place and a missing part leaves a gap.
    Vec2 centre{105, top - kHeight / 2};
    for (const AvatarPartType type : kWornPartTypes) {
        if (const AvatarParts* part = viewedUser_->getAvatar()->getEquipAvatarParts(type)) {
            // The icon is placed by its corner: half its content size is taken off the centre of
            // the slot.
            const Ref<Node> icon = part->createPartsIcon();
            addNode(body, icon, {.at = centre - icon->contentSize().center(), .z = 2, .scale = 1.3F});
        }
        centre.x += 170;
    }
    return top - kHeight;
}

void PlayerProfilePopup::addRecordBand(Node& body, float top) const {
    Node& band = addColorBand(body, {19, 23, 37}, top, 460, 3);
    const UserGameInfo& record = viewedUser_->getUserGameInfo();
    createUserInfoLayer(band, 0, LocalizedString("TEXT_PLAYER_PROFILE_TOP_LEAGUE_POINT", "Highest League Point"),
                        record.max_league_point);
    createUserInfoLayer(band, 1, LocalizedString("TEXT_PLAYER_PROFILE_TOP_WINS", "Longest Win Streak"),
                        record.max_victory_val);
    createUserInfoLayer(band, 2, LocalizedString("TEXT_MYINFO_WIN", "WIN"), record.win);
    createUserInfoLayer(band, 3, LocalizedString("TEXT_MYINFO_LOSE", "LOSS"), record.lose);
    createUserInfoLayer(band, 4, LocalizedString("TEXT_MYINFO_FATALITY", "FINISH COUNT"), record.finish_cnt);
}

void PlayerProfilePopup::createUserInfoLayer(Node& band, int line, const std::string& label, int value) {
    // Lines count from 0 at the top, 72 apart. In the record band of 460 they stand at 398, 326,
    // 254, 182 and 110; a sixth would come to 38.
    Sprite& plate = addSprite(band, picture("user_info_bg.png"), {.at = {360, band.height() - 62 - 72 * line}, .z = 1});
    const float y = plate.height() / 2;
    addLabel(plate, label, {.at = {14, y}, .anchor = anchor::kLeft, .z = 2, .fitWidth = 450});
    addLabel(plate, std::to_string(value), {.at = {600, y}, .anchor = anchor::kRight, .z = 2, .color = {253, 215, 10}});
}
