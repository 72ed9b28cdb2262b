// What the shop popup does to buy and to claim, and what it makes of the replies.

#include <utility>

#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "engine/base/NotificationCenter.h"
#include "lobby/notice/Notice.h"
#include "shop/common/ShopNotices.h"
#include "shop/common/ShopRequests.h"
#include "shop/popup/ShopPopup.h"
#include "widgets/layout/Layout.h"
#include "widgets/reward/WearItem.h"

using namespace engine;

namespace {

// Lies outside both row ranges below, so confirming the notice closes it and orders nothing.
constexpr int kNotEnoughCrossesIndex = 1000;
/// No gold or heart row costs less. Beyond that, the server judges.
constexpr int kLowestPrice = 10;
constexpr int kWingPopupZ = 1000;

/// Gold and hearts are ordered by their place in the list, not by the row's own number: the first row is `first`.
struct CurrencyRows {
    ShopProductType type;
    int first;
    int last;
};
// Both ends are included: four heart rows, 101 to 104, and three gold rows, 201 to 203. A longer
// list needs a higher `last`, or its extra rows could be confirmed without an order going out.
constexpr CurrencyRows kHeartRows{ShopProductType::Heart, 101, 104};
constexpr CurrencyRows kGoldRows{ShopProductType::Gold, 201, 203};

void tellLobby(TouchStatus status) {
    TouchStatusNotification::post(TouchStatusNotification::kMain, status);
}

}  // namespace

// Crosses cost real money and go straight to payment; gold and hearts are paid for in crosses and
// are confirmed first.
void ShopPopup::menuCallbackBuy(ShopItem& row) {
    if (isBusy()) return;
    sound::play(sound::kAccept);
    if (row.getItemType() == ShopProductType::Cross) {
        buyCashItem(row);
    } else {
        confirmCurrencyPurchase(row);
    }
}

void ShopPopup::confirmCurrencyPurchase(const ShopItem& row) {
    // Set before the branch, since both ways open a popup. `closeQuestion` clears it.
    isOpenPopup_ = true;
    // With 9 crosses the notice appears; with 10 the question does, even for a dearer row, and the
    // server's reply settles it.
    if (UserInfo::getInstance().getUserGameInfo().cash < kLowestPrice) {
        CustomPopup::showNotice(LocalizedString("TEXT_NOT_ENOUGH_CASH", "Not enough Crosses!"), this,
                                kNotEnoughCrossesIndex);
        return;
    }
    const CurrencyRows& rows = row.getItemType() == kGoldRows.type ? kGoldRows : kHeartRows;
    // The popup's index carries the order: the second gold row has index 1 and becomes 201 + 1 =
    // 202. `ProductTable` sets the row's index when it draws the cell.
    CustomPopup::showQuestion(LocalizedString("TEXT_BUY_MESSAGE", "Really purchase?"), this,
                              rows.first + row.getIndex());
}

void ShopPopup::onClickPositiveButton(CustomPopup* popup, int index) {
    closeQuestion(*popup);
    // A popup that carries a product is the package detail and leads to a payment. For any other,
    // the index tells which row was confirmed.
    if (const Ref<ShopItem>& package = popup->product()) {
        startPayment(*package, {.packageSeq = package->getProductSeq()}, PaymentExchange::Waiting::Silently);
        return;
    }
    for (const CurrencyRows& rows : {kHeartRows, kGoldRows}) {
        if (index < rows.first || index > rows.last) continue;
        spinner_.show();
        ShopRequests::requestBuyShopMoney(*this, index, rows.type);
    }
}

void ShopPopup::buyFromShelf(const ShopItem& item) {
    if (isBusy()) return;
    spinner_.show();
    shelves_->requestPurchase(*this, item);
}

// Reached by notification, with the product number as text; a number not in the catalogue buys
// nothing. `isBusy` is not asked, because it would refuse every purchase made while an offer is
// open.
void ShopPopup::buyCash(std::string_view productSeq) {
    if (const ShopItem* item = UserInfo::getInstance().findShopItem(StringUtils::toInt(productSeq))) buyCashItem(*item);
}

void ShopPopup::buyCashItem(const ShopItem& item) {
    const bool isPackage = item.getItemType() == ShopProductType::Package;
    startPayment(item,
                 {.packageSeq = isPackage ? item.getProductSeq() : 0,
                  .endsFirstPurchaseOffer = !isPackage && UserInfo::getInstance().getIsBuyFirstCross()},
                 PaymentExchange::Waiting::WithSpinner);
}

void ShopPopup::startPayment(const ShopItem& item, PendingPurchase pending, PaymentExchange::Waiting waiting) {
    // Must come before `pending_` is set, or a second tap would overwrite what the running
    // purchase still has to finish.
    if (payment_.isRunning()) return;
    pending_ = pending;
    payment_.buyAndroid(item, waiting);
}

void ShopPopup::requestGetVipReward(int rewardSeq) {
    if (isBusy()) return;
    spinner_.show();
    // Kept because `readVipReward` uses it to find the claimed entry in the reward list.
    requestedReward_ = rewardSeq;
    ShopRequests::requestGetVipReward(*this, rewardSeq);
}

void ShopPopup::httpRequestListener(const ApiReply& reply) {
    // Comes before the reply is checked, so that an unreadable one also takes the spinner away;
    // while it shows, the shop counts as busy.
    if (reply.is(api::kShopBuyShop) || reply.is(api::kShopReciveGift)) spinner_.dismiss();

    if (!reply.parsed()) {
        CustomPopup::showNetworkError(this);
    } else if (reply.is(api::kShopBuyShop)) {
        readPurchase(reply);
    } else if (reply.is(api::kShopReciveGift)) {
        if (reply.ok()) readVipReward(reply.json());
    } else if (reply.is(api::kUserWearItem)) {
        applyWearReply(reply);
        tellLobby(TouchStatus::RedrawFighter);
        delivery_.closeItemPopup();
    } else if (reply.is(api::kShopGetShopList) && reply.json().has("store_list")) {
        UserInfo::getInstance().setShopItemInfo(UserInfo::getShopInfo(reply.json()["store_list"]));
        shelves_->updateShopItem();
    }
    // Runs after every reply, failed ones too, so the bar and the touches match whatever was
    // stored or opened above.
    redrawTopBar();
    refreshTouches();
}

void ShopPopup::readPurchase(const ApiReply& reply) {
    if (!reply.ok()) {
        // A refused purchase leaves the shop busy only if a notice was in fact opened.
        isOpenPopup_ = ShopNotices::showShortage(reply.status(), *this);
        return;
    }
    const Json& goods = reply.json();
    UserInfo::getInstance().applyRewardReply(goods);
    delivery_.givePart(goods["shop_list"], Delivery::Entrance::Plain);
    // Stored first rather than tested in the condition below, where an open delivery would skip
    // the call and the character would not be taken.
    const bool boughtCharacter = shelves_->takeBoughtCharacter(goods) != nullptr;
    delivery_.openChest(goods["box"]);
    // The plain success notice is only for goods that have nothing of their own to show, such as
    // gold or hearts without a chest.
    if (delivery_.isOpen() || boughtCharacter) return;
    isOpenPopup_ = true;
    ShopNotices::showBuySuccess(*this);
}

void ShopPopup::readVipReward(const Json& reply) {
    UserInfo& player = UserInfo::getInstance();
    player.applyRewardReply(reply);
    for (const auto& reward : player.getVipRewardInfoList()) {
        if (reward->rewardSeq != requestedReward_) continue;
        reward->received = true;
        // A wing number of 0 means that the reward has no wing.
        if (reward->wingSeq != 0) showWing(reward->wingSeq);
    }
    // The chest lies over the wings, so it must be the last to ask for touches.
    delivery_.openChest(reply["box"]);
    // Posted after the entry is marked as received, so that listeners and the track below see the
    // new state.
    NotificationCenter::get().post(UserInfo::kChargeToralChanged);
    vipTrack_.updateVipInfo();
}

void ShopPopup::showWing(int wingSeq) {
    UserInfo& player = UserInfo::getInstance();
    // The number is kept both in the player's record and on the avatar. Both must change before
    // the lobby is told to redraw the fighter.
    player.getUserGameInfo().wing_seq = wingSeq;
    player.getAvatar()->setWingSeq(wingSeq);
    wingPopup_ = addChild(LimitedSkinGetPopup::createGetWing(wingSeq), kWingPopupZ);
    wingPopup_->setLimitedSkinGetPopupDelegateDelegate(this);
    wingPopup_->showAni();
    tellLobby(TouchStatus::RedrawFighter);
}

void ShopPopup::inAppComplete(bool /*ok*/, const Json& reply) {
    redrawTopBar();
    // Without a reply there is nothing to deliver, so only the top bar is refreshed.
    if (!reply) return;
    delivery_.givePart(reply["item_list"], Delivery::Entrance::Festive);
    // Taking the number out leaves 0 behind, so one purchase raises the count once. This comes
    // before the list is drawn again, so that a package that has reached its limit can show as
    // sold out.
    if (ShopItem* package = UserInfo::getInstance().findShopItem(std::exchange(pending_.packageSeq, 0)))
        package->setBuyCount(package->getBuyCount() + 1);
    products_.reload();
    // The first-purchase offer ends with this purchase's chest, and with no later one.
    if (delivery_.openChest(reply["box"]) == nullptr) pending_ = {};
    if (!delivery_.isOpen()) ShopNotices::showBuySuccess(*this);
    vipTrack_.updateVipInfo();
    refreshTouches();
}

// Runs when a chest has been closed. The offer must be closed last, because that can close the
// whole shop, and the steps before it still need the window.
void ShopPopup::onRewardBoxOpenComplete() {
    takeReplies();
    redrawTopBar();
    tellLobby(TouchStatus::RedrawFighter);
    refreshTouches();
    if (std::exchange(pending_.endsFirstPurchaseOffer, false)) endFirstPurchaseOffer();
    closePopupGuildPackag();
}

void ShopPopup::showRecount() {
    redrawTopBar();
    // `tab_` has held a value since the constructor. `changeTab` would return early for the same
    // tab, so the list is refilled directly.
    products_.setTabShopItemList(*tab_);
    if (tab_ == ShopTab::Item) shelves_->updateShopItem();
    vipTrack_.updateVipInfo();
    // An offer that turns out to have been bought must not be paid for again.
    const bool offerIsOver = offerKind_ == PackageOffer::StarterPackage
                                 ? UserInfo::getInstance().isGuildPackageItemBuyed()
                                 : !UserInfo::getInstance().getIsBuyFirstCross();
    // During a payment or delivery the offer stays, and the end of the chest closes it. Without an
    // open offer the call returns at once, so the kind tested above does not matter then.
    if (offerIsOver && !payment_.isRunning() && !delivery_.isOpen()) closePopupGuildPackag();
}

void ShopPopup::endFirstPurchaseOffer() {
    UserInfo::getInstance().setIsBuyFirstCross(false);
    for (const auto& notice : SystemData::getInstance().getNotices()) {
        if (notice->getEventType() == Notice::kFirstPurchaseEvent) notice->doNotShow();
    }
    // Must follow the change of the flag: the cross tab then falls back from the first-purchase
    // rows to the normal look and order.
    products_.setTabShopItemList(*tab_);
    ShopNotices::showBuySuccess(*this);
    tellLobby(TouchStatus::HideFirstPurchaseButton);
}
