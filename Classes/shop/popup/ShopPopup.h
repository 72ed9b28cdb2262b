#pragma once

#include <optional>

#include "core/player/ShopCatalogue.h"
#include "shop/character/ProductShelves.h"
#include "shop/common/Delivery.h"
#include "shop/limited/LimitedSkinGetPopup.h"
#include "shop/payment/PaymentExchange.h"
#include "shop/popup/ProductTable.h"
#include "shop/popup/ShopTabs.h"
#include "shop/popup/VipTrack.h"
#include "widgets/dialog/SlideInWindow.h"
#include "widgets/popup/CustomPopup.h"

class TopbarLayer;

/// The shop that opens over any screen. It sells gold and hearts for crosses, crosses and packages for real money, and
/// pays out the rewards of the charge total.
///
///     addChild(ShopPopup::create(topBar, ShopTab::Heart), z, ShopPopup::kTag)->showAni();
class ShopPopup : public SlideInWindow,
                  public CustomPopupDelegate,
                  public IInAppListener,
                  public LimitedSkinGetPopupDelegate {
public:
    /// Where the screens' back keys look for it.
    static constexpr int kTag = 6666;

    /// `bar` may be null. Given an offer, the shop shows only that and closes with it, and needs no showAni;
    /// without one, it opens behind whichever offer is due to the player.
    ShopPopup(TopbarLayer* bar, ShopTab tab, PackageOffer offer = PackageOffer::None);
    static engine::Ref<ShopPopup> create(TopbarLayer* bar, ShopTab tab, PackageOffer offer = PackageOffer::None);

    /// Whether a shop is open on `parent`. If so it gets the key, unless it is showing an offer.
    static bool handleBackKey(const engine::Node& parent);
    /// Closes the package detail if that is open, or else the shop; but not during a payment or under a chest.
    void goToBackPage() override;
    void changeTab(ShopTab tab);
    bool isOfferOpen() const { return static_cast<bool>(offer_); }

    void httpRequestListener(const ApiReply& reply) override;
    using IInAppListener::inAppComplete;
    void inAppComplete(bool ok, const Json& reply) override;
    void onClickConfirmButton(CustomPopup* popup, int index) override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;
    void onClickBackButton(CustomPopup* popup, int index) override;
    void onClickLimitedSkinGetPopupBackButton(int) override;

private:
    /// What is left to do for a real-money purchase once it is verified.
    struct PendingPurchase {
        /// The package whose bought count goes up; 0 for none.
        int packageSeq = 0;
        bool endsFirstPurchaseOffer = false;
    };

    // ShopPopup.cpp: the window.
    void basicUiSetting();
    void itemShopUiSetting();
    void popupGuildPackage(PackageOffer kind);
    void closePopupGuildPackag();
    void showPackageDetail(ShopItem& package);
    void closeQuestion(CustomPopup& popup);
    /// Whether some step of a purchase has the player's attention; the shop's own controls then do nothing.
    bool isBusy() const;
    /// The tabs and the offer are asked for touches before the popups that cover them, so they must be turned off.
    void refreshTouches();
    void redrawTopBar();

    // ShopPopupPurchases.cpp: buying and claiming.
    void menuCallbackBuy(ShopItem& row);
    void confirmCurrencyPurchase(const ShopItem& row);
    void buyFromShelf(const ShopItem& item);
    void buyCash(std::string_view productSeq);
    void buyCashItem(const ShopItem& item);
    void startPayment(const ShopItem& item, PendingPurchase pending, PaymentExchange::Waiting waiting);
    void requestGetVipReward(int rewardSeq);
    void readPurchase(const ApiReply& reply);
    void readVipReward(const Json& reply);
    void showWing(int wingSeq);
    void onRewardBoxOpenComplete();
    void showRecount();
    void endFirstPurchaseOffer();

    engine::Weak<TopbarLayer> bar_;
    std::optional<ShopTab> tab_;
    ShopTabs tabs_;
    ProductTable products_;
    VipTrack vipTrack_;
    engine::Ref<engine::ScrollView> itemPage_;
    engine::Ref<ProductShelves> shelves_;

    engine::Weak<CustomPopup> offer_;
    PackageOffer offerKind_ = PackageOffer::None;
    bool offerOpenedByShop_ = false;
    /// A question, a notice or the package detail.
    bool isOpenPopup_ = false;
    engine::Weak<LimitedSkinGetPopup> wingPopup_;
    Spinner spinner_;
    Delivery delivery_;
    PaymentExchange payment_;
    PendingPurchase pending_;
    int requestedReward_ = 0;
};
