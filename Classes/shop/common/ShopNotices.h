#pragma once

class CustomPopupDelegate;

/// The notices with which a purchase can end.
namespace ShopNotices {

void showBuySuccess(CustomPopupDelegate& delegate);
/// Says which money was short. False, and nothing is shown, for a status that means something else.
bool showShortage(int status, CustomPopupDelegate& delegate);

}  // namespace ShopNotices
