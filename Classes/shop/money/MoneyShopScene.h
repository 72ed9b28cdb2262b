#pragma once

#include <string_view>
#include <vector>

#include "shop/money/MoneyShopRows.h"
#include "widgets/dialog/SlideInWindow.h"
#include "widgets/popup/CustomPopup.h"

class TopbarLayer;

/// A shop of one kind of money, with fixed rows. The top bar opens ShopPopup instead, so no screen leads here.
class MoneyShopScene : public SlideInWindow, public CustomPopupDelegate {
public:
    MoneyShopScene(TopbarLayer& topbar, MoneyShopFace sceneNumber);

    /// The shop that the activity's purchase callbacks are meant for, or null.
    static MoneyShopScene* current();
    /// Has the server verify and deliver what the activity has sold.
    void requestCash(std::string_view chargeSeq, std::string_view productId, std::string_view token);
    void buyFail() { busy_ = false; }
    static void androidShowAD();

    void goToBackPage() override;
    void onEnter() override;
    void onBackKey() override;
    void httpRequestListener(const ApiReply& reply) override;

    void onClickConfirmButton(CustomPopup* popup, int index) override;
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;
    void onClickBackButton(CustomPopup* popup, int index) override;

private:
    void basicUiSetting();
    void onCloseButton();
    void menuCallbackFinish(const PaymentContent& row);
    void askToBuy(int chargeSeq);
    void buyCrosses(int row);
    void requestRandomKey(int chargeSeq);
    void completePurchase(const Json& totals);
    void pushGoldShop() const;

    void showShortage();
    void closePopup(CustomPopup& popup);

    engine::Weak<TopbarLayer> topbar_;
    MoneyShopFace sceneNumber_;
    std::vector<PaymentContent> rows_;
    /// Holds the close button back between a row's tap and the answer to its popup.
    bool busy_ = false;
    /// The purchase is one of crosses, which the activity must be told to consume.
    bool consume_ = false;
    std::size_t crossRow_ = 0;
};
