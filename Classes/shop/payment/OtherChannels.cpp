/*
 * Packs a purchase into one line of text for the activity, in a form that depends on the channel,
 * or asks the server to open an order. Nothing is kept here: the order's reply goes straight to
 * the listener that was passed in.
 */
#include "shop/payment/OtherChannels.h"

#include <fmt/format.h>

#include "core/java/JavaBridge.h"
#include "shop/ShopItem.h"
#include "shop/payment/PaymentOrder.h"

namespace OtherChannels {

void buyTencentItem(std::string_view product, std::string_view title, std::string_view description,
                    std::string_view token, int amount, std::string_view secretCode) {
    JavaBridge::msgFunc(JavaCommandCode::BuyTencent,
                        fmt::format("{}:{}:{}:{}:{}:{}", product, title, description, token, amount, secretCode));
}

void buyAliItem(std::string_view orderText) {
    JavaBridge::msgFunc(JavaCommandCode::BuyAli, orderText);
}

void buyTest(const ShopItem& item) {
    // The cast drops any fraction of the price, and the item names share the last field, as in "a,
    // b".
    JavaBridge::msgFunc(JavaCommandCode::BuyTest,
                        fmt::format("{}:{}:{}:{}", item.getProductSeq(), static_cast<int>(item.getPrice()),
                                    item.getPackageName(), fmt::join(item.getPackageItemsNameList(), ", ")));
}

void requestChargeReady(IHttpRequestListener& listener, const ShopItem& item) {
    ServerRequest::getInstance().request(&listener, api::kShopChargeReady,
                                         PaymentOrder::of(item).anonymousReadyForm(item.getName()));
}

}  // namespace OtherChannels
