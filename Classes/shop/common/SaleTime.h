#pragma once

#include <string>

/// The countdowns of the shop. Given the seconds that are left, above 0, each shows one less, so that it ends on zero.
namespace SaleTime {

/// "26:03:09": the hours go past 24.
std::string untilNewCharacters(int secondsLeft);
/// "1Days 02:03:09" in the sentence of the limited sale.
std::string untilLimitedSaleEnds(int secondsLeft);
std::string ended();

}  // namespace SaleTime
