/*
 * Keeps the products of the chosen tab and feeds them to a table view, which asks for the count,
 * the size and the contents of its cells through callbacks. Choosing a tab filters the player's
 * catalogue into `rows_` and reloads the table. Buy buttons and taps then go out through the two
 * callbacks given at construction.
 */
#include "shop/popup/ProductTable.h"

#include <algorithm>

#include "core/player/UserInfo.h"
#include "shop/ShopItem.h"
#include "shop/popup/ProductRows.h"

using namespace engine;

namespace {

constexpr int kTableTag = 1000;

bool isListedUnder(ShopTab tab, const ShopItem& item) {
    switch (item.getItemType()) {
        case ShopProductType::Gold: return tab == ShopTab::Gold;
        case ShopProductType::Cross: return tab == ShopTab::Cross;
        case ShopProductType::Heart: return tab == ShopTab::Heart;
        // A package must also be marked for the list; being of the right type is not enough.
        case ShopProductType::Package: return tab == ShopTab::Package && item.getIsViewShopList();
        default: return false;
    }
}

}  // namespace

ProductTable::ProductTable(Node& panel, OnRow onBuy, OnRow onPackage)
    : onBuy_(std::move(onBuy)), onPackage_(std::move(onPackage)) {
    // These callbacks hold `this`, so the object must keep its address for as long as the table
    // can call them.
    table_ = makeRef<TableView>(
        Size{556, 608},
        TableSource{
            .count = [this] { return static_cast<int>(rows_.size()); },
            .cellSize =
                [this](int) { return showsFirstPurchase_ ? ProductRows::kFirstPurchaseSize : ProductRows::kSize; },
            .fill = [this](TableCell& cell, int index) { tableCellAtIndex(cell, index); },
            .tapped = [this](TableCell& cell) { tableCellTouched(cell); },
        });
    table_->setPosition({90, 166});
    panel.addChild(table_, 5, kTableTag);
}

void ProductTable::setTabShopItemList(ShopTab tab) {
    const UserInfo& player = UserInfo::getInstance();
    // A copy of the list, so filtering and reversing leave the player's own order alone; the items
    // themselves are shared.
    rows_ = player.getShopItemInfo();
    std::erase_if(rows_, [tab](const auto& item) { return !isListedUnder(tab, *item); });
    showsFirstPurchase_ = tab == ShopTab::Cross && player.getIsBuyFirstCross();
    if (showsFirstPurchase_) std::reverse(rows_.begin(), rows_.end());
    table_->setVisible(tab != ShopTab::Item);
    table_->reloadData();
}

void ProductTable::tableCellAtIndex(TableCell& cell, int index) const {
    const Ref<ShopItem>& row = rows_[static_cast<std::size_t>(index)];
    // The position within this tab. The popup adds it to a base number to order gold or hearts, so
    // it must match the order shown.
    row->setIndex(index);
    // Holds its own reference to the row, so the button still has its item after `rows_` is filled
    // anew.
    const auto buy = [this, row] { onBuy_(*row); };
    if (showsFirstPurchase_) {
        ProductRows::updateCellFirstShopUI(cell, *row, buy);
    } else if (row->getItemType() == ShopProductType::Package) {
        ProductRows::updateCellPackageShopUI(cell, *row);
    } else {
        ProductRows::updateCellMoneyShopUI(cell, *row, buy);
    }
}

void ProductTable::tableCellTouched(const TableCell& cell) const {
    ShopItem& row = *rows_[static_cast<std::size_t>(cell.index())];
    if (row.getItemType() == ShopProductType::Package && !row.isSoldOut()) onPackage_(row);
}
