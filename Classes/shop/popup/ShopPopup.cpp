// The shop popup's window: its layout, the package offer, and closing.

#include "shop/popup/ShopPopup.h"

#include <utility>

#include "core/player/UserInfo.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "shop/common/ShopRequests.h"
#include "shop/common/Trade.h"
#include "widgets/layout/Layout.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;

namespace {

constexpr int kMenuPriority = -9999;
constexpr int kCloseButtonTag = 100;
// Where the panel waits while an offer is shown; `closePopupGuildPackag` brings it back.
constexpr Vec2 kOutOfReach{-50000, -50000};
constexpr float kItemPageHeight = 1040;

std::vector<std::string_view> coverableScreens() {
    using namespace TouchStatusNotification;
    return {kMain, kShop, kArcade, kBattle, kZombieSetting};
}

}  // namespace

// Several of these callbacks use members that are built later, such as `payment_`, so no part may
// call back while it is still being constructed.
ShopPopup::ShopPopup(TopbarLayer* bar, ShopTab tab, PackageOffer offer)
    : SlideInWindow(coverableScreens()),
      bar_(bar),
      tabs_(panel(), menu(),
            [this](ShopTab tapped) {
                if (!isBusy()) changeTab(tapped);
            }),
      products_(
          panel(), [this](ShopItem& row) { menuCallbackBuy(row); },
          [this](ShopItem& package) { showPackageDetail(package); }),
      vipTrack_(panel(), [this](int rewardSeq) { requestGetVipReward(rewardSeq); }),
      delivery_(*this, {.partClosed = [this] { refreshTouches(); },
                        .chestClosed = [this](const RewardBox&) { onRewardBoxOpenComplete(); }}),
      payment_(*this, [this] { pending_ = {}; }) {
    basicUiSetting();
    itemShopUiSetting();
    // Needs the item page, so it must follow `itemShopUiSetting`. `tab_` is still empty here, so
    // even the first tab counts as a change and fills the list.
    changeTab(tab);

    // Both observers hold `this`; `goToBackPage` removes them before the window closes.
    NotificationCenter::get().addObserver(this, CustomPopup::kBuyCash,
                                          [this](const std::string& productSeq) { buyCash(productSeq); });
    NotificationCenter::get().addObserver(this, Trade::kRecounted, [this] { showRecount(); });

    // The flag records that the shop itself looked for the offer. Closing the offer then reveals
    // the shop, whereas an offer passed in by the caller takes the shop with it.
    if (offer == PackageOffer::None) {
        offer = UserInfo::getInstance().getShowPackageType();
        offerOpenedByShop_ = true;
    }
    if (offer != PackageOffer::None) popupGuildPackage(offer);
}

Ref<ShopPopup> ShopPopup::create(TopbarLayer* bar, ShopTab tab, PackageOffer offer) {
    return makeRef<ShopPopup>(bar, tab, offer);
}

void ShopPopup::basicUiSetting() {
    panel().addChild(CommonDialog::createShop(696, 754, 388, LocalizedString("TEXT_SHOP_TITLE", "Shop")));
    addNineSlice(panel(), "common_dialog/common_dialog_background_under.png", {80, 0, 1.5, 40}, {342, 40},
                 {.at = {20, 220}, .anchor = anchor::kTopLeft, .z = 6, .scale = 2});
    menu().setTouchPriority(kMenuPriority);
    addWindowCloseButton(
        [this] {
            // Stricter than the back key, which goes straight to `goToBackPage` and can also close
            // the package detail.
            if (isBusy()) return;
            sound::play(sound::kDismiss);
            goToBackPage();
        },
        {.at = {360, 74}, .tag = kCloseButtonTag});
}

void ShopPopup::itemShopUiSetting() {
    itemPage_ = makeRef<ScrollView>(Size{kScreenSize.width, 678});
    // The page is 1040 high in a view of 678, which leaves 362 to scroll. The shelves are placed
    // by their distance from its top edge.
    itemPage_->setContainerSize({kScreenSize.width, kItemPageHeight});
    itemPage_->setContentOffset(itemPage_->minOffset());
    itemPage_->setPosition({0, 126});
    itemPage_->setScale(0.9F);
    panel().addChild(itemPage_, 5);

    shelves_ = makeRef<ProductShelves>(
        ProductShelves::Place::PopupPage, [this](const ShopItem& item) { buyFromShelf(item); },
        [this] { ShopRequests::requestShopInfo(*this); });
    shelves_->setPositionY(kItemPageHeight - ProductShelves::kTop);
    itemPage_->container().addChild(shelves_);
}

void ShopPopup::changeTab(ShopTab tab) {
    // Choosing the tab already shown does nothing, so the list keeps its place. To refresh the
    // current tab, call `products_` directly, as `showRecount` does.
    if (std::exchange(tab_, tab) == tab) return;
    tabs_.select(tab);
    products_.setTabShopItemList(tab);
    itemPage_->setVisible(tab == ShopTab::Item);
}

// Puts the offer in front and the panel out of the way. A second call while an offer is open is
// ignored.
void ShopPopup::popupGuildPackage(PackageOffer kind) {
    if (offer_) return;
    panel().setVisible(false);
    panel().setPosition(kOutOfReach);
    // Prepares what the player sees after closing the offer: packages after the starter package,
    // crosses after any other offer.
    if (offerOpenedByShop_) changeTab(kind == PackageOffer::StarterPackage ? ShopTab::Package : ShopTab::Cross);

    offerKind_ = kind;
    offer_ = addChild(CustomPopup::create(), 1);
    offer_->setDelegate(this);
    offer_->setNoBackdrop(true);
    offer_->popupGuildPackage(kind);
    refreshTouches();
}

void ShopPopup::closePopupGuildPackag() {
    if (!offer_) return;
    // `offer_` is emptied before the dismissal, so the shop no longer counts as showing an offer,
    // and a repeated call returns at the top.
    std::exchange(offer_, {})->dismiss();
    if (!offerOpenedByShop_) {
        goToBackPage();
        return;
    }
    // The opener's slide from out of reach may not have ended yet.
    panel().stopAllActions();
    panel().setVisible(true);
    panel().setPosition({0, 0});
    showAni();
    refreshTouches();
}

void ShopPopup::showPackageDetail(ShopItem& package) {
    if (isBusy()) return;
    const auto detail = CustomPopup::create();
    detail->setIndex(CustomPopup::kPackageDetailTag);
    // `goToBackPage` finds the detail by this tag on the running scene, so that the back key
    // closes it before the shop.
    detail->setTag(CustomPopup::kPackageDetailTag);
    detail->setDelegate(this);
    detail->packageDetailPopupShow(&package);
    isOpenPopup_ = true;
}

// Returns true even when the shop ignores the key, for example under an offer or during a payment,
// so that the screen below does not act on it.
bool ShopPopup::handleBackKey(const Node& parent) {
    auto* shop = parent.childByTag<ShopPopup>(kTag);
    if (shop != nullptr && !shop->isOfferOpen()) shop->goToBackPage();
    return shop != nullptr;
}

void ShopPopup::goToBackPage() {
    // Leaving now would lose the listener for the payment's verdict, or the steps that follow the
    // chest's closing.
    if (payment_.isRunning() || delivery_.isChestOpen()) return;
    const Scene* scene = Director::get().runningScene();
    if (auto* detail = scene != nullptr ? scene->childByTag<CustomPopup>(CustomPopup::kPackageDetailTag) : nullptr) {
        closeQuestion(*detail);
        return;
    }
    spinner_.dismiss();
    NotificationCenter::get().removeAllObservers(this);
    close();
    // The result screen lies under its own popup already, so it is told only of the closing.
    TouchStatusNotification::post(TouchStatusNotification::kGameResult, TouchStatus::Uncovered);
}

void ShopPopup::onClickConfirmButton(CustomPopup* popup, int /*index*/) {
    closeQuestion(*popup);
}

void ShopPopup::onClickNegativeButton(CustomPopup* popup, int /*index*/) {
    // Turning down the offer is ignored while its payment runs. Any other popup is a question,
    // notice or detail and simply closes.
    if (popup->tag() != CustomPopup::kPackageOfferTag) {
        closeQuestion(*popup);
    } else if (!payment_.isRunning()) {
        closePopupGuildPackag();
    }
}

void ShopPopup::onClickBackButton(CustomPopup* popup, int /*index*/) {
    closeQuestion(*popup);
}

void ShopPopup::onClickLimitedSkinGetPopupBackButton(int) {
    // Must come before `refreshTouches`, which counts a wing popup as a cover.
    wingPopup_.reset();
    takeReplies();
    refreshTouches();
}

void ShopPopup::closeQuestion(CustomPopup& popup) {
    // One flag stands for every question, notice and detail. If it stayed set, `isBusy` would keep
    // the shop's controls dead.
    isOpenPopup_ = false;
    popup.dismiss();
}

bool ShopPopup::isBusy() const {
    return isOpenPopup_ || offer_ || wingPopup_ || spinner_.isShown() || payment_.isRunning() || delivery_.isOpen();
}

void ShopPopup::refreshTouches() {
    // An offer alone turns the menu off and keeps its own touches. With a chest, part or wing on
    // top, both are off until that closes.
    const bool covered = wingPopup_ || delivery_.isOpen();
    menu().setTouchEnabled(!covered && !offer_);
    if (offer_) offer_->enabledGuildPackageTouch(!covered);
}

void ShopPopup::redrawTopBar() {
    if (!bar_) return;
    bar_->checkHeart();
    bar_->dataLoad();
}
