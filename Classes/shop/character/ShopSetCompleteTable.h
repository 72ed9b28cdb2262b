#pragma once

#include <string_view>

/// Whom the character shop presents when a set has been completed.
namespace ShopSetCompleteTable {

struct Row {
    int number;
    std::string_view nameKey;
    std::string_view name;
    std::string_view outfit;
    std::string_view weapon;
};

/// Null for a number outside 113 to 128.
const Row* find(int number);

}  // namespace ShopSetCompleteTable
