/*
 * Turns the seconds left of a sale into the shop's countdown texts.
 */
#include "shop/common/SaleTime.h"

#include <fmt/core.h>

#include "core/text/LocalizedString.h"

namespace SaleTime {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

std::string untilNewCharacters(int secondsLeft) {
    // 93,790 seconds left show as 93,789, which is 26 hours, 3 minutes and 9 seconds.
    const int shown = secondsLeft - 1;
    return LocalizedFormat("TEXT_SHOP_NEW_CHARACTER_TIME", "%02d:%02d:%02d", shown / kHour, shown % kHour / kMinute,
                           shown % kMinute);
}

std::string untilLimitedSaleEnds(int secondsLeft) {
    const int shown = secondsLeft - 1;
    // Whole days are taken out first: 93,789 leaves 7,389, or 02:03:09, and the day is put in
    // front below.
    std::string time = fmt::format("{:02}:{:02}:{:02}", shown % kDay / kHour, shown % kHour / kMinute, shown % kMinute);
    if (shown >= kDay) time = LocalizedFormat("TEXT_CONTEST_END_TIME_VALUE_DAY", "%dDays", shown / kDay) + " " + time;
    return LocalizedFormat("TEXT_LIMIT_SKIN_END_TIME", "한정판매 %s남음", time);
}

std::string ended() {
    return LocalizedString("TEXT_SHOP_PACKAGE_TIME_END", "End of sale");
}

}  // namespace SaleTime
