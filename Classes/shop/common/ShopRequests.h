#pragma once

#include <string_view>

#include "core/net/ServerRequest.h"
#include "shop/ShopItem.h"

/// What the shop screens ask of the server, real-money purchases apart. Replies go to `reader`.
namespace ShopRequests {

void requestShopInfo(IHttpRequestListener& reader);

// Each of these is a Trade.
void requestBuyShopMoney(IHttpRequestListener& reader, int productSeq, ShopProductType type);
/// A character, a chest or a package.
void requestBuyShopItem(IHttpRequestListener& reader, const ShopItem& item);
void requestGetVipReward(IHttpRequestListener& reader, int rewardSeq);
void requestResource(IHttpRequestListener& reader, int chargeSeq);

/// Without a number, all the mail.
void requestReceiveItem(IHttpRequestListener& reader, std::string_view postSeq);

}  // namespace ShopRequests
