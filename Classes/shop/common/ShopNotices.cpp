/*
 * Ends a purchase with a notice popup that reports to the caller's delegate. Success and both
 * shortages go through one helper, so they share the same result index and are marked complete
 * alike.
 */
#include "shop/common/ShopNotices.h"

#include "core/text/LocalizedString.h"
#include "widgets/popup/CustomPopup.h"

namespace ShopNotices {

namespace {

constexpr int kResultIndex = 2;
constexpr int kNotEnoughCrosses = 112;
constexpr int kNotEnoughGold = 116;

void showResult(std::string_view key, std::string_view fallback, CustomPopupDelegate& delegate) {
    CustomPopup::showNotice(LocalizedString(key, fallback), &delegate, kResultIndex)->setIsComplete(true);
}

}  // namespace

void showBuySuccess(CustomPopupDelegate& delegate) {
    showResult("TEXT_SHOP_BUY_SUCCESS", "Buy Success", delegate);
}

// Status 112 shows the crosses notice and 116 the gold one. With 113, say, nothing opens, so the
// caller still has to report it.
bool showShortage(int status, CustomPopupDelegate& delegate) {
    switch (status) {
        case kNotEnoughCrosses: showResult("TEXT_SHOP_ITEM_CASH_LACK", "Not enough Crosses!", delegate); return true;
        case kNotEnoughGold: showResult("TEXT_SHOP_ITEM_GOLD_LACK", "Not enough Gold!", delegate); return true;
        default: return false;
    }
}

}  // namespace ShopNotices
