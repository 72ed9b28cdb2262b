#pragma once

/// The pages of the shop popup; a tab button's tag is its number. The item page has no button.
enum class ShopTab { Gold = 0, Cross = 1, Heart = 2, Item = 3, Package = 4 };
