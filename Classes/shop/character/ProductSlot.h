#pragma once

#include "engine/ui/Menu.h"
#include "widgets/controls/OnClick.h"

class ShopItem;

enum class ShopSlotTag { Price = 1001, MoneyIcon = 1002, Dim = 1003 };

/// The card of a character or a chest on the shop's shelves.
namespace ProductSlot {

inline constexpr engine::Color kPriceColor{255, 244, 0};

/// A character that has been bought is dimmed and takes no taps.
void createCharacterItemSlot(engine::Menu& shelf, const ShopItem& item, int tag, engine::Vec2 topLeft,
                             OnClick onTapped);

}  // namespace ProductSlot
