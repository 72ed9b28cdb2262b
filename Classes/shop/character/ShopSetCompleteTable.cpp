/*
 * Finds the name, text key, outfit and weapon that present a completed set, in a table fixed at
 * compile time.
 */
#include "shop/character/ShopSetCompleteTable.h"

#include <algorithm>
#include <array>

namespace ShopSetCompleteTable {

namespace {

/// A name's key carries the set's number in the catalogue.
constexpr std::array kRows{
    Row{113, "TEXT_ITEM_13", "Mark-Z", "ironman", ""},
    Row{114, "TEXT_ITEM_16", "'Chainsaw' Butcher", "pumpkin", "saw"},
    Row{115, "TEXT_ITEM_12", "'Hip' Bob", "hiphop", "sod"},
    Row{116, "TEXT_ITEM_2", "'Witch' Tilda", "witch", "side"},
    Row{117, "TEXT_ITEM_4", "'Ninja' Blue Maru", "ninja", "ninjaspear"},
    Row{118, "TEXT_ITEM_15", "'Crazy' Punk", "gang", "club"},
    Row{119, "TEXT_ITEM_5", "Lessie", "bear", "glove"},
    Row{120, "TEXT_ITEM_14", "'Unappreciated' Megan", "pajama", "kitchenknife"},
    Row{121, "TEXT_ITEM_8", "'Samurai' White Snow", "samurai", "scimitar"},
    Row{122, "TEXT_ITEM_7", "Big Bear", "bossbear", "bat"},
    Row{123, "TEXT_ITEM_6", "'Cat Spirit' Okabe", "blackcat", "spear"},
    Row{124, "TEXT_ITEM_1", "'King' BarBar", "barbarian", "ax"},
    Row{125, "TEXT_ITEM_9", "‘Pussy Cat’ Feri", "cat", "toyhammer"},
    Row{126, "TEXT_ITEM_11", "Pei", "brownbear", "lumber"},
    Row{127, "TEXT_ITEM_3", "'Shopaholic' Samantha", "dress", "magicbong"},
    Row{128, "TEXT_ITEM_10", "'Deserter' Ryan", "soldier", "knife"},
};

}  // namespace

// Compares each row's number in turn, so the order of the rows is free but the numbers must
// differ: the first match wins. 115 gives the third row, while 0, used for no set, matches nothing
// and gives null, so the result has to be tested. A row found lives as long as the program, and
// callers may keep the pointer.
const Row* find(int number) {
    const auto* row = std::ranges::find(kRows, number, &Row::number);
    return row != kRows.end() ? row : nullptr;
}

}  // namespace ShopSetCompleteTable
