/*
 * Opens the shop from a screen and answers that screen's questions about it. A shop for a chosen
 * tab is added to the screen and slid in, while an offer is added to the top bar and needs no
 * slide. A shop can therefore hang on either parent, and both are searched under the same tag.
 */
#include "shop/popup/ShopDoors.h"

#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "shop/popup/ShopPopup.h"
#include "widgets/topbar/TopbarLayer.h"

namespace ShopDoors {
namespace {

constexpr int kShopZ = 100;
constexpr int kOfferZ = 200;

}  // namespace

void askToBuyHearts(CustomPopupDelegate& screen, int index) {
    CustomPopup::showQuestion(LocalizedString("TEXT_COMMON_NO_HEART", "Not enough Hearts.\nPurchase new Hearts?"),
                              &screen, index);
}

void open(engine::Node& screen, TopbarLayer& bar, ShopTab tab) {
    screen.addChild(ShopPopup::create(&bar, tab), kShopZ, ShopPopup::kTag)->showAni();
}

void popupGuildPackage(TopbarLayer& bar) {
    popupGuildPackage(bar, UserInfo::getInstance().getShowPackageType());
}

void popupGuildPackage(TopbarLayer& bar, PackageOffer offer) {
    // With nothing due, no shop is made at all.
    if (offer == PackageOffer::None) return;
    bar.addWindow(ShopPopup::create(&bar, ShopTab::Package, offer), kOfferZ, ShopPopup::kTag);
}

bool uncovers(TouchStatus status, const engine::Node& screen, const TopbarLayer& bar) {
    return status == TouchStatus::Uncovered && screen.childByTag(ShopPopup::kTag) == nullptr &&
           bar.childByTag(ShopPopup::kTag) == nullptr;
}

bool takesBackKey(const engine::Node& screen, const TopbarLayer& bar) {
    // The screen is asked first, and the bar only if no shop is there, so one key press reaches at
    // most one shop.
    return ShopPopup::handleBackKey(screen) || ShopPopup::handleBackKey(bar);
}

}  // namespace ShopDoors
