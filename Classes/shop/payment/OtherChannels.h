#pragma once

#include <string_view>

class IHttpRequestListener;
class ShopItem;

/// The activity's other ways to take a payment. The shop sends every channel's payment as a 360 pay text instead.
namespace OtherChannels {

void buyTencentItem(std::string_view product, std::string_view title, std::string_view description,
                    std::string_view token, int amount, std::string_view secretCode);
void buyAliItem(std::string_view orderText);
void buyTest(const ShopItem& item);
/// Opens an order that names no channel user.
void requestChargeReady(IHttpRequestListener& listener, const ShopItem& item);

}  // namespace OtherChannels
