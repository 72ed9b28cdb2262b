#pragma once

#include <functional>
#include <vector>

#include "engine/ui/TableView.h"
#include "shop/popup/ShopTab.h"

class ShopItem;

/// The shop popup's scrolling list of one tab's products.
class ProductTable {
public:
    using OnRow = std::function<void(ShopItem& row)>;

    /// `onBuy` hears the rows' buy buttons, and `onPackage` the taps on packages that are still for sale.
    ProductTable(engine::Node& panel, OnRow onBuy, OnRow onPackage);

    /// Shows the tab's products from the first; the item tab has a page of its own and hides the list.
    void setTabShopItemList(ShopTab tab);
    /// Draws the same rows again.
    void reload() { table_->reloadInPlace(); }

private:
    void tableCellAtIndex(engine::TableCell& cell, int index) const;
    void tableCellTouched(const engine::TableCell& cell) const;

    OnRow onBuy_;
    OnRow onPackage_;
    std::vector<engine::Ref<ShopItem>> rows_;
    bool showsFirstPurchase_ = false;
    engine::Ref<engine::TableView> table_;
};
