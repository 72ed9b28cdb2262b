/*
 * Turns a reply's chest into a list of rewards and plays it as a chain of popups. The constructor
 * only fills the list; balances and copy counts rise later, as each reward is shown. The opening
 * animation ends by showing reward 0. From there a popup's callback, the dialog's back button or a
 * good wear reply moves the index on by one, and the index that runs past the list finishes the
 * chest.
 */
#include "widgets/reward/RewardBox.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/player/UserInfo.h"
#include "core/tables/Bounds.h"
#include "engine/base/Log.h"
#include "widgets/effects/Fireworks.h"
#include "widgets/effects/ShakeAction.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/reward/ItemGetPopup.h"
#include "widgets/reward/PartCopies.h"
#include "widgets/reward/WearItem.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;

namespace {

constexpr int kChestZ = 9999;
constexpr int kPartPopupZ = 53;
constexpr int kCurrencyDialogZ = 100;
constexpr int kBackdropTag = 10;
constexpr float kJump = 700;
constexpr float kSqueezedScale = 0.7F;

// Ties a reward kind to its key in the reply, its dialog and the balance it raises. The
// constructor and openRewardBox both work from these rows, and the member pointer lets one piece
// of code add to gold, cash or hearts.
struct Currency {
    RewardInfoKind kind;
    std::string_view key;
    GetItemKind dialog;
    int UserGameInfo::*balance;
};

/// In the order in which a chest shows them.
constexpr std::array kCurrencies{
    Currency{RewardInfoKind::Gold, "add_gold", GetItemKind::Gold, &UserGameInfo::gold},
    Currency{RewardInfoKind::Cash, "add_cash", GetItemKind::Cross, &UserGameInfo::cash},
    Currency{RewardInfoKind::Heart, "add_heart", GetItemKind::Heart, &UserGameInfo::heart},
};

/// Brings the player's part to what it was before the chest. Nothing for a part that the catalogue lacks.
std::optional<RewardBox::RewardInfo> createItemInfo(const Json& item) {
    AvatarParts* part = AvatarParts::updateAvatarParts(item);
    if (part == nullptr) {
        engine::log("chest holds the unknown item {}", item.getInt("item_seq"));
        return std::nullopt;
    }
    // isNew is settled here because openRewardBox adds the copies before it builds the popup, and
    // by then wasOwned would answer true.
    return RewardBox::RewardInfo{
        .kind = RewardInfoKind::Part, .parts = part, .amount = item.getInt("add_count"), .isNew = !wasOwned(*part)};
}

void fireworkAnimation(Node& chest) {
    releaseChestGhost(chest, {360, 940});
    launchFireworks(chest, {160, 700}, {600, 900});
}

}  // namespace

// Currencies come first, in table order, then the parts. An amount of 0 or less gets no entry and
// so no popup.
RewardBox::RewardBox(const Json& box) : type_(box.getInt("box_type")) {
    for (const Currency& currency : kCurrencies) {
        const int amount = box.getInt(currency.key);
        if (amount > 0) rewards_.push_back({.kind = currency.kind, .amount = amount});
    }
    for (const Json& item : box["item_list"]) {
        if (const auto reward = createItemInfo(item)) rewards_.push_back(*reward);
    }
}

void RewardBox::openRewardBoxPopup(Node& parent, bool refreshLobbyTopBar) {
    refreshLobbyTopBar_ = refreshLobbyTopBar;
    listener_.reset();
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    parent.addChild(Ref<Node>(this), kChestZ);

    // The backdrop is a button only so that it takes every touch.
    addButton(*this, "ui_battlewaitingroom_scene/bg.jpg", {}, {.at = kScreenCenter, .tag = kBackdropTag, .scale = 2});
    // Starts 700 below the centre; the moveBy in the sequence lifts it by the same 700.
    Sprite& closed = addSprite(*this, getRewardBoxIconPath(type_), {.at = kScreenCenter - Vec2{0, kJump}, .z = 1});
    Sprite& open = addSprite(*this, getRewardBoxOpenIconPath(type_),
                             {.at = kScreenCenter, .z = 1, .scale = kSqueezedScale, .visible = false});

    // Pictures of different sizes are lined up by their bottom left corners.
    const Vec2 excess = closed.contentSize().center() - open.contentSize().center();
    // With half sizes (200, 150) closed and (180, 140) open, the excess is (20, 10) and the closed
    // picture moves by it. In the other cases the open picture moves by the negated excess: (-20,
    // -10) shifts it by (20, 10).
    if (excess.x > 0 && excess.y > 0) {
        closed.setPosition(closed.position() + excess);
    } else {
        open.setPosition(open.position() - excess);
    }

    // The closed picture shrinks to 0.7, the scale at which the open one waits hidden, so the swap
    // shows no jump in scale. changeChestImage may hide the closed picture but must not remove it,
    // since the last delay and the call for the first reward still run on it.
    closed.runAction(act::sequence({
        act::delay(0.1F),
        act::eased(ease::elasticOut(), act::moveBy(0.8F, {0, kJump})),
        act::call([] { sound::play(sound::kRattle); }),
        act::spawn({ShakeAction::actionWithDuration(1.2F, 10, 10),
                    act::eased(ease::sineIn, act::scaleTo(1.2F, kSqueezedScale))}),
        act::call([this, &closed, &open] { changeChestImage(closed, open); }),
        act::delay(0.4F),
        act::call([this] { openRewardBoxByIndex(0); }),
    }));
}

void RewardBox::changeChestImage(Node& closedChest, Node& openChest) {
    closedChest.setVisible(false);
    openChest.setVisible(true);
    // Grows from 0.7 past full size to 1.3, then settles at 1.
    openChest.runAction(act::sequence(
        {act::eased(ease::sineIn, act::scaleTo(0.1F, 1.3F)), act::eased(ease::sineOut, act::scaleTo(0.15F, 1))}));
    fireworkAnimation(*this);
}

// An empty chest goes straight to finish, since index 0 is already past the end. The last popup is
// removed before that check, so it is gone by the time the listener hears.
void RewardBox::openRewardBoxByIndex(std::size_t index) {
    if (rewardPopup_) rewardPopup_->removeFromParent();
    rewardIndex_ = index;
    if (index < rewards_.size()) {
        openRewardBox(rewards_[index]);
    } else {
        finish();
    }
}

void RewardBox::openRewardBox(const RewardInfo& reward) {
    if (reward.kind == RewardInfoKind::Part) {
        addCopies(*reward.parts, reward.amount);
        auto popup = makeRef<ItemGetPopup>(reward.parts, !reward.isNew, reward.amount, [this] { nextOpenPopup(); });
        rewardPopup_ = addChild(popup, kPartPopupZ);
        motion::springIn(*popup);
        popup->runAction(itemBoxAnimation(*reward.parts));
        return;
    }
    // The constructor takes currency kinds only from this table, so the search finds a row. A new
    // kind needs a row too, because the result is dereferenced without a check.
    const Currency& currency = *std::find_if(kCurrencies.begin(), kCurrencies.end(),
                                             [&](const Currency& one) { return one.kind == reward.kind; });
    int& balance = UserInfo::getInstance().getUserGameInfo().*currency.balance;
    balance = bounded::sum(balance, reward.amount);
    auto dialog = CommonDialog::createSimpleGetItemDialog(currency.dialog, reward.amount, this, false);
    rewardPopup_ = addChild(dialog, kCurrencyDialogZ);
    dialog->showAni(-static_cast<int>(kScreenSize.height));
}

void RewardBox::finish() {
    // The listener may drop its reference to the chest, or clear the screen.
    const Ref<RewardBox> self = this;
    // A plain pointer, so it is used before the listener runs, which may clear the screen it
    // points to.
    auto* owner = dynamic_cast<ITopbarOwner*>(parent());
    if (refreshLobbyTopBar_ && owner != nullptr) owner->topbarDataLoad();
    if (listener_) listener_->onRewardBoxOpenComplete();
    removeFromParent();
}

Action RewardBox::itemBoxAnimation(const AvatarParts& part) {
    // The sound is chosen now and captured by value, so the action keeps no reference to the part.
    const std::string_view fanfare = part.getGrade() == ItemRank::S ? sound::kRareItemPop : sound::kItemPop;
    return act::sequence({act::delay(0.01F), act::call([fanfare] { sound::play(fanfare); })});
}

void RewardBox::httpRequestListener(const ApiReply& reply) {
    // A parsed reply to another request is ignored, but one that did not parse is reported
    // whatever it answers. After an error the current popup stays open and the index does not
    // move.
    if (reply.parsed() && !reply.is(api::kUserWearItem)) return;
    if (!reply.ok()) {
        CustomPopup::showNetworkError();
        return;
    }
    equipWearList(reply.json());
    // A reply that comes before the first reward, or after the last, has none to move on from.
    if (rewardPopup_) nextOpenPopup();
}
