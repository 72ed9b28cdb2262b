/*
 * Builds the forms for the shop's requests and picks how each is sent. Purchases, rewards and
 * resources go through Trade::post(), which adds the login token and recounts the player's
 * holdings when the outcome is in doubt. The shop list and the mail go straight to ServerRequest.
 */
#include "shop/common/ShopRequests.h"

#include "shop/common/Trade.h"
#include "widgets/layout/UiSound.h"

namespace ShopRequests {

namespace {

void buy(IHttpRequestListener& reader, int productSeq, ShopProductType type, RequestParams params = {}) {
    sound::play(sound::kAccept);
    params["product_type"] = std::to_string(static_cast<int>(type));
    params["product_seq"] = std::to_string(productSeq);
    Trade::post(reader, api::kShopBuyShop, std::move(params));
}

}  // namespace

void requestShopInfo(IHttpRequestListener& reader) {
    // The reader is registered before the request is sent, because doGet() is not told whom to
    // answer.
    ServerRequest::getInstance().setHttpRequestCompleted(&reader);
    ServerRequest::getInstance().doGet(api::kShopGetShopList, withLoginToken());
}

void requestBuyShopMoney(IHttpRequestListener& reader, int productSeq, ShopProductType type) {
    buy(reader, productSeq, type);
}

void requestBuyShopItem(IHttpRequestListener& reader, const ShopItem& item) {
    RequestParams params;
    // Other product types go by product_seq alone; a character without a known part is sent
    // without item_seq.
    if (item.getItemType() == ShopProductType::Character && item.getParts() != nullptr)
        params["item_seq"] = std::to_string(item.getParts()->getItemSeq());
    buy(reader, item.getProductSeq(), item.getItemType(), std::move(params));
}

void requestGetVipReward(IHttpRequestListener& reader, int rewardSeq) {
    Trade::post(reader, api::kShopReciveGift, {{"reward_seq", std::to_string(rewardSeq)}});
}

void requestResource(IHttpRequestListener& reader, int chargeSeq) {
    Trade::post(reader, api::kMobileChargeResource, {{"charge_seq", std::to_string(chargeSeq)}});
}

void requestReceiveItem(IHttpRequestListener& reader, std::string_view postSeq) {
    RequestParams params;
    if (!postSeq.empty()) params["post_seq"] = postSeq;
    ServerRequest::getInstance().request(&reader, api::kUserRecivePost, std::move(params));
}

}  // namespace ShopRequests
