#include "shop/popup/ShopDoors.h"

#include "core/player/UserInfo.h"
#include "shop/popup/ShopPopup.h"
#include "widgets/topbar/TopbarLayer.h"

namespace ShopDoors {
namespace {

constexpr int kShopZ = 100;
constexpr int kOfferZ = 200;

}  // namespace

void open(engine::Node& screen, TopbarLayer& bar, ShopTab tab) {
    screen.addChild(ShopPopup::create(&bar, tab), kShopZ, ShopPopup::kTag)->showAni();
}

void popupGuildPackage(TopbarLayer& bar) {
    const PackageOffer offer = UserInfo::getInstance().getShowPackageType();
    if (offer == PackageOffer::None) return;
    bar.addChild(ShopPopup::create(&bar, ShopTab::Package, offer), kOfferZ, ShopPopup::kTag);
}

bool takesBackKey(const engine::Node& screen, const TopbarLayer& bar) {
    return ShopPopup::handleBackKey(screen) || ShopPopup::handleBackKey(bar);
}

}  // namespace ShopDoors
