#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

inline constexpr int kCountryCount = 242;

struct Country {
    std::string_view name;
    /// ISO 3166-1 alpha-2; empty for a row that no code leads to.
    std::string_view code;
};

/// The flag table. A country's type is its index plus one.
extern const std::array<Country, kCountryCount> Countries;
/// The flag pictures, in the same order.
extern const std::array<std::string, kCountryCount> CountryFlags;

class CountryFlag : public engine::Singleton<CountryFlag> {
public:
    /// 0 for the few codes that have no flag; China for any text that is not a known code.
    static int getCountryCodeToCountryType(std::string_view code);
    /// The picture of the type `index` + 1; empty outside the table.
    static std::string getCountryFlag(int index);
    /// Both steps in one. Empty means that no flag is shown.
    static std::string flagOfCode(std::string_view code) {
        return getCountryFlag(getCountryCodeToCountryType(code) - 1);
    }
};

class IosCountry : public engine::Singleton<IosCountry> {
public:
    static int getStringToCountryType(std::string_view code) { return CountryFlag::getCountryCodeToCountryType(code); }
};
