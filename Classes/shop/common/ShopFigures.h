#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "widgets/layout/Pictures.h"

enum class ShopProductType;

// How the shops write amounts and prices.

/// Spells `text` in digit pictures, each as wide as it is drawn; the letter c is the decimal point. The row has a width
/// and no height, and shrinks where it would be wider than `room`.
engine::Node& imageNumberLabel(engine::Node& parent, StringUtils::DigitStyle style, std::string_view text,
                               const NodeOptions& options, float room = std::numeric_limits<float>::infinity());

/// The large picture of gold, crosses or hearts.
std::string_view currencyIcon(ShopProductType type);
/// The plate under the price of gold, crosses or hearts, with the sign of the money that pays for them.
std::string_view pricePlate(ShopProductType type);

/// "18￥": the whole part of a price in real money.
std::string priceText(double price);
/// "18￥ Buy".
std::string buyCaption(double price);
