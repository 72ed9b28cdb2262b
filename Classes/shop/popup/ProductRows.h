#pragma once

#include "widgets/controls/OnClick.h"

class ShopItem;

/// The three looks of a row in the shop popup's list. Each fills an empty cell.
namespace ProductRows {

inline constexpr engine::Size kSize{556, 188};
inline constexpr engine::Size kFirstPurchaseSize{564, 222};

/// Gold, crosses or hearts.
void updateCellMoneyShopUI(engine::Node& cell, const ShopItem& row, OnClick onBuy);
/// Crosses, while the offer for the first purchase is open.
void updateCellFirstShopUI(engine::Node& cell, const ShopItem& row, OnClick onBuy);
/// It has no button: a tap on the cell opens the package's detail.
void updateCellPackageShopUI(engine::Node& cell, const ShopItem& row);

}  // namespace ProductRows
