/*
 * Runs a shop for one kind of money, from the tap on a row to the delivered goods. Gold and hearts
 * are paid in crosses: a question carries the charge number as its popup index, and a yes sends
 * the request for it. Crosses are bought through the activity: the shop asks the server for a
 * random key first, and requestCash later hands in the proof of purchase. Both ways end in
 * completePurchase. busy_ is shared by all these steps and holds back the close button.
 */
#include "shop/money/MoneyShopScene.h"

#include <array>
#include <utility>

#include "core/app/AppManager.h"
#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "shop/common/ShopRequests.h"
#include "shop/common/Trade.h"
#include "widgets/dialog/CommonDialog.h"
#include "widgets/layout/Layout.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;

namespace {

constexpr int kCloseMenuTag = 500;
constexpr int kCloseTag = 100;
constexpr Vec2 kCloseAt{360, 78};

/// The products of the cross rows that are on sale.
constexpr std::array<std::string_view, 2> InappItemList{"cash_1000", "cash_5000"};
/// The price of the cheapest row. It is the server that refuses a dearer one.
constexpr int kFewestCrosses = 10;
// The server's status for a charge that costs more crosses than the player has.
constexpr int kStatusNotEnoughCrosses = 208;

// The charge number of each face's row 0. A question's index is the number of what it offers.
constexpr int kHeartCharge = 100;
constexpr int kGoldCharge = 201;
constexpr int kCrossCharge = 301;

// The other popups' indexes.
constexpr int kPlainCharge = 1;
constexpr int kGoldShopOnYes = 3;
constexpr int kGoldShopOnAnyAnswer = 30;
constexpr int kCompleted = 100;
constexpr int kShortage = 1000;
constexpr int kNotOnSale = 3000;

// Holds the shop weakly, so one that was destroyed without goToBackPage reads as null.
struct OpenShop : Singleton<OpenShop> {
    Weak<MoneyShopScene> shop;
};

// Tells charge questions from the other popups by index: 1, 101 to 104 and 201 to 203. The heart
// range leaves out 100, which is the free video row and also kCompleted; with it, an answer to the
// completion notice could count as a new charge.
bool isCharge(int index) {
    return index == kPlainCharge || (index > kHeartCharge && index <= kHeartCharge + 4) ||
           (index >= kGoldCharge && index <= kGoldCharge + 2);
}

std::string titleOf(MoneyShopFace face) {
    switch (face) {
        case MoneyShopFace::Gold: return LocalizedString("TEXT_GOLD_SHOP", "Gold Shop");
        case MoneyShopFace::Cross: return LocalizedString("TEXT_CROSS_SHOP", "Cross Shop");
        default: return LocalizedString("TEXT_HEART_SHOP", "Heart Shop");
    }
}

/// Starting the purchase is left to the activity. The one-time key stays out of the log.
void androidInappItemBuy(std::string_view productId) {
    log("in-app purchase of {}", productId);
}

void androidInappConsume() {
    JavaBridge::msgFunc(JavaCommandCode::InAppConsume, "Consume");
}

}  // namespace

MoneyShopScene::MoneyShopScene(TopbarLayer& topbar, MoneyShopFace sceneNumber)
    : SlideInWindow({topbar.getObserverName()}),
      topbar_(&topbar),
      sceneNumber_(sceneNumber),
      rows_(MoneyShopRows::settingPaymentContent(sceneNumber)) {
    // The table asks for rows_ while it is being built, so the rows have to be filled in by now.
    basicUiSetting();
    setBackKeyEnabled(true);
}

MoneyShopScene* MoneyShopScene::current() {
    return OpenShop::getInstance().shop.get();
}

void MoneyShopScene::androidShowAD() {
    JavaBridge::msgFunc(JavaCommandCode::ShowAd, "AdsInitShow");
}

void MoneyShopScene::basicUiSetting() {
    menu().setTag(kCloseMenuTag);
    addWindowCloseButton([this] { onCloseButton(); }, {.at = kCloseAt, .tag = kCloseTag});
    panel().addChild(CommonDialog::create(696, 972, 169, CommonDialogTitleStyle::Red, titleOf(sceneNumber_), true), 10);

    const auto table = makeRef<TableView>(
        Size{660, 800}, TableSource{
                            .count = [this] { return static_cast<int>(rows_.size()); },
                            .cellSize = [](int) { return MoneyShopRows::kSize; },
                            .fill =
                                [this](TableCell& cell, int index) {
                                    // The button's callback keeps this reference. It stays valid
                                    // because rows_ is not changed after construction; adding or
                                    // removing rows later would leave the buttons pointing at dead
                                    // entries.
                                    const PaymentContent& row = rows_[static_cast<std::size_t>(index)];
                                    MoneyShopRows::fillCell(cell, sceneNumber_, row,
                                                            [this, &row] { menuCallbackFinish(row); });
                                },
                            .tapped = [](TableCell& cell) { log("money shop: row {} touched", cell.index()); },
                        });
    table->setPosition({70, 220});
    panel().addChild(table, 11);
    table->reloadData();
}

// The shop that entered last is the one that current() returns.
void MoneyShopScene::onEnter() {
    SlideInWindow::onEnter();
    OpenShop::getInstance().shop = this;
}

void MoneyShopScene::goToBackPage() {
    // Another shop may have entered since, for instance the gold shop that pushGoldShop opens; its
    // entry must survive the closing of this one.
    if (current() == this) OpenShop::getInstance().shop.reset();
    close();
}

void MoneyShopScene::onBackKey() {
    sound::play(sound::kDismiss);
    goToBackPage();
}

// The exchange lets one tap through and sets the flag at once, so a second tap while the window
// closes does nothing. The back key calls onBackKey directly and does not look at busy_.
void MoneyShopScene::onCloseButton() {
    if (!std::exchange(busy_, true)) onBackKey();
}

void MoneyShopScene::menuCallbackFinish(const PaymentContent& row) {
    sound::play(sound::kAccept);
    // Clears what an earlier tap left behind. Otherwise a cross row that is not on sale would keep
    // the consume_ of the purchase before it.
    consume_ = false;
    busy_ = false;
    if (sceneNumber_ == MoneyShopFace::Cross) {
        buyCrosses(row.getIndex());
    } else if (!MoneyShopRows::offersVideo(sceneNumber_, row)) {
        // Heart row 1 becomes charge 100 + 1 = 101, gold row 2 becomes 201 + 2 = 203. Both lie in
        // the ranges that isCharge accepts.
        askToBuy((sceneNumber_ == MoneyShopFace::Gold ? kGoldCharge : kHeartCharge) + row.getIndex());
    }
}

// Compares the player's crosses with the cheapest row only. With 9 crosses the shortage shows at
// once; with 10 a row for 50 still gets its question, and the server answers the charge with
// kStatusNotEnoughCrosses. Either popup clears busy_ when it is answered.
void MoneyShopScene::askToBuy(int chargeSeq) {
    busy_ = true;
    if (UserInfo::getInstance().getUserGameInfo().cash < kFewestCrosses) return showShortage();
    CustomPopup::showQuestion(LocalizedString("TEXT_BUY_MESSAGE", "Really purchase?"), this, chargeSeq);
}

// Of the six cross rows only 0 and 1 have a product in InappItemList; from row 2 on, a notice
// appears and no request is made.
void MoneyShopScene::buyCrosses(int row) {
    if (std::cmp_greater_equal(row, InappItemList.size())) {
        CustomPopup::showBox(
            {CustomPopupKind::Confirm, kNotOnSale, LocalizedString("TEXT_SHOP_ERROR_POPUP_TITLE_READY"),
             LocalizedString("TEXT_SHOP_ERROR_POPUP_CONTENT_READY")},
            this);
        return;
    }
    // The reply to the key request is matched by endpoint alone, so the row is remembered here for
    // httpRequestListener.
    crossRow_ = static_cast<std::size_t>(row);
    consume_ = true;
    requestRandomKey(kCrossCharge + row);
}

void MoneyShopScene::requestRandomKey(int chargeSeq) {
    ServerRequest::getInstance().request(this, api::kMobileRandomKey, {{"charge_seq", std::to_string(chargeSeq)}});
}

// Its reply arrives in httpRequestListener as a charge, where a success leads to completePurchase.
void MoneyShopScene::requestCash(std::string_view chargeSeq, std::string_view productId, std::string_view token) {
    Trade::post(*this, api::kMobileChargeResource,
                {{"charge_seq", AppManager::getUrlEncode(chargeSeq)},
                 {"product_id", AppManager::getUrlEncode(productId)},
                 {"token", AppManager::getUrlEncode(token)}});
}

void MoneyShopScene::httpRequestListener(const ApiReply& reply) {
    // Every failure frees the close button, but only a charge refused for lack of crosses gets a
    // popup from here.
    if (!reply.ok()) {
        busy_ = false;
        if (reply.is(api::kMobileChargeResource) && reply.status() == kStatusNotEnoughCrosses) showShortage();
    } else if (reply.is(api::kMobileRandomKey)) {
        // crossRow_ is within the list, as buyCrosses checked it before it sent the request.
        androidInappItemBuy(InappItemList[crossRow_]);
    } else if (reply.is(api::kMobileChargeResource)) {
        completePurchase(reply.json());
    }
}

// The player's totals are updated before the top bar reloads, so that it can show the new ones.
// The activity is told to consume only now, after the server has accepted the charge, and only for
// crosses.
void MoneyShopScene::completePurchase(const Json& totals) {
    UserInfo::getInstance().updateReward(totals);
    if (topbar_) topbar_->dataLoad();
    if (consume_) androidInappConsume();
    CustomPopup::showNotice(LocalizedString("TEXT_BUY_COMPLETE", "Purchase completed."), this, kCompleted);
    sound::play("sound/ui/money_machine.mp3");
}

void MoneyShopScene::pushGoldShop() const {
    // The new shop needs a live top bar, so without one nothing opens.
    if (!topbar_) return;
    const auto shop = makeRef<MoneyShopScene>(*topbar_, MoneyShopFace::Gold);
    Director::get().pushScene(Scene::holding(shop));
    shop->showAni();
}

void MoneyShopScene::showShortage() {
    CustomPopup::showNotice(LocalizedString("TEXT_NOT_ENOUGH_CASH", "Not enough Crosses!"), this, kShortage);
}

// Every answer to a popup comes through here, which makes it the place where busy_ is released.
void MoneyShopScene::closePopup(CustomPopup& popup) {
    busy_ = false;
    popup.dismiss();
}

void MoneyShopScene::onClickConfirmButton(CustomPopup* popup, int /*index*/) {
    closePopup(*popup);
}

// The popup is dismissed first, since the index may send a request or push another scene. An index
// that is neither a charge nor a gold shop question, such as that of a notice, does nothing more.
void MoneyShopScene::onClickPositiveButton(CustomPopup* popup, int index) {
    closePopup(*popup);
    if (isCharge(index)) ShopRequests::requestResource(*this, index);
    if (index == kGoldShopOnYes || index == kGoldShopOnAnyAnswer) pushGoldShop();
}

void MoneyShopScene::onClickNegativeButton(CustomPopup* popup, int index) {
    closePopup(*popup);
    // Index 30 opens the gold shop on no as well as on yes, index 3 on yes alone.
    if (index == kGoldShopOnAnyAnswer) pushGoldShop();
}

void MoneyShopScene::onClickBackButton(CustomPopup* popup, int /*index*/) {
    closePopup(*popup);
}
