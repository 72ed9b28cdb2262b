#include "shop/common/ShopRequests.h"

#include "core/player/UserInfo.h"
#include "engine/base/NotificationCenter.h"
#include "widgets/layout/UiSound.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;

namespace ShopRequests {

namespace {

void sendTrade(IHttpRequestListener& reader, const Endpoint& endpoint, RequestParams params) {
    const auto deliver = [reader = Weak<IHttpRequestListener>(&reader)](const ApiReply& reply) {
        if (reader) {
            reader->httpRequestListener(reply);
        } else if (reply.ok()) {
            UserInfo::getInstance().applyRewardReply(reply.json());
            NotificationCenter::get().post(TopbarLayer::kDataLoadNotification);
        }
    };
    ServerRequest::getInstance().doPost(&UserInfo::getInstance(), endpoint, withLoginToken(std::move(params)), deliver);
}

void buy(IHttpRequestListener& reader, int productSeq, ShopProductType type, RequestParams params = {}) {
    sound::play(sound::kAccept);
    params["product_type"] = std::to_string(static_cast<int>(type));
    params["product_seq"] = std::to_string(productSeq);
    sendTrade(reader, api::kShopBuyShop, std::move(params));
}

}  // namespace

void requestShopInfo(IHttpRequestListener& reader) {
    ServerRequest::getInstance().setHttpRequestCompleted(&reader);
    ServerRequest::getInstance().doGet(api::kShopGetShopList, withLoginToken());
}

void requestBuyShopMoney(IHttpRequestListener& reader, int productSeq, ShopProductType type) {
    buy(reader, productSeq, type);
}

void requestBuyShopItem(IHttpRequestListener& reader, const ShopItem& item) {
    RequestParams params;
    if (item.getItemType() == ShopProductType::Character && item.getParts() != nullptr)
        params["item_seq"] = std::to_string(item.getParts()->getItemSeq());
    buy(reader, item.getProductSeq(), item.getItemType(), std::move(params));
}

void requestGetVipReward(IHttpRequestListener& reader, int rewardSeq) {
    sendTrade(reader, api::kShopReciveGift, {{"reward_seq", std::to_string(rewardSeq)}});
}

void requestResource(IHttpRequestListener& reader, int chargeSeq) {
    ServerRequest::getInstance().request(&reader, api::kMobileChargeResource,
                                         {{"charge_seq", std::to_string(chargeSeq)}});
}

void requestReceiveItem(IHttpRequestListener& reader, std::string_view postSeq) {
    RequestParams params;
    if (!postSeq.empty()) params["post_seq"] = postSeq;
    ServerRequest::getInstance().request(&reader, api::kUserRecivePost, std::move(params));
}

}  // namespace ShopRequests
