#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "shop/money/PaymentContent.h"
#include "widgets/controls/OnClick.h"

/// What the money shop sells: gold and hearts for crosses, crosses for real money.
enum class MoneyShopFace { Gold = 1, Cross = 2, Heart = 3 };

/// The money shop's fixed offers, and how a row shows one.
namespace MoneyShopRows {

inline constexpr engine::Size kSize{545, 180};
inline constexpr int kAmountTag = 101;
inline constexpr int kPriceTag = 103;
inline constexpr int kMenuTag = 104;
inline constexpr int kButtonTag = 105;

std::vector<PaymentContent> settingPaymentContent(MoneyShopFace face);
/// The heart shop's first row offers a video instead of asking a price.
bool offersVideo(MoneyShopFace face, const PaymentContent& row);
void fillCell(engine::Node& cell, MoneyShopFace face, const PaymentContent& row, OnClick onButton);

}  // namespace MoneyShopRows
