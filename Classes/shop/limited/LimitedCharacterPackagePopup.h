#pragma once

#include <optional>
#include <vector>

#include "shop/common/Delivery.h"
#include "shop/limited/LimitedPackageBox.h"
#include "shop/limited/LimitedShowcase.h"
#include "shop/limited/LimitedSkinGetPopup.h"
#include "shop/payment/PaymentExchange.h"
#include "widgets/popup/CustomPopup.h"

class LimitedCharacterPackagePopupDelegate : public virtual engine::Tracked {
public:
    /// The popup has closed; the number is always 0.
    virtual void onClickLimitedCharacterPackagePopupBackButton(int) = 0;
};

/// Sells, for a limited time and real money, chests with the parts of two characters. Whoever collects all four parts
/// of one gets its skin. An overview shows both characters, and a detail page one of them with its price.
class LimitedCharacterPackagePopup : public engine::Layer,
                                     public IHttpRequestListener,
                                     public IInAppListener,
                                     public CustomPopupDelegate,
                                     public LimitedSkinGetPopupDelegate {
public:
    LimitedCharacterPackagePopup();
    static engine::Ref<LimitedCharacterPackagePopup> create();

    void setLimitedCharacterPackagePopupDelegateDelegate(LimitedCharacterPackagePopupDelegate* delegate) {
        delegate_ = delegate;
    }
    void showAni();
    /// Does nothing during a payment or under a chest.
    void close();

    void httpRequestListener(const ApiReply& reply) override;
    using IInAppListener::inAppComplete;
    void inAppComplete(bool ok, const Json& reply) override;
    void onClickLimitedSkinGetPopupBackButton(int) override;

private:
    struct Package {
        engine::Ref<ShopItem> item;
        LimitedSet set;
        LimitedShowcase showcase;
        LimitedPackageBox box;
    };

    void addFrame();
    void addStage();
    void addPackage(const engine::Ref<ShopItem>& item);
    LimitedPackageBox craeteButton(int group, std::size_t package);
    void addHelpBox();

    /// To the detail of that package, or without one to the overview.
    void changePage(std::optional<std::size_t> package);
    void Timer();
    void menuCallbackMove(std::size_t package);
    void buyItem(const ShopItem& package);
    void menuCallbackQuestion(std::size_t package);
    void onRewardBoxOpenComplete(const RewardBox& chest);
    void updateGetParts();
    /// The popups over it let touches through to its buttons, so these are turned off meanwhile.
    void refreshTouches();

    std::vector<Package> packages_;
    /// Of the detail page; nothing in the overview.
    std::optional<std::size_t> current_;
    bool skinShown_ = false;

    engine::Ref<engine::Node> stage_;
    engine::Ref<engine::Node> detailBackdrop_;
    engine::Ref<engine::Node> bar_;
    engine::Ref<engine::Label> timeLabel_;
    engine::Ref<engine::Label> descriptionLabel_;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::MenuItem> backButton_;
    engine::Ref<engine::Node> helpBox_;
    engine::Ref<engine::Label> helpLabel_;

    engine::Weak<LimitedSkinGetPopup> skinPopup_;
    Delivery delivery_;
    PaymentExchange payment_;
    engine::Weak<LimitedCharacterPackagePopupDelegate> delegate_;
};
