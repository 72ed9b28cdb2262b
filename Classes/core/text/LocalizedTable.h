#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

/// The string table of the device's language, read on first use. Screens go through LocalizedString.
class LocalizedTable : public engine::Singleton<LocalizedTable> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// Null when the table lacks the key.
    const std::string* find(std::string_view key);

    /// Reads lines of the form `"KEY" = "value";`. The first definition of a key stays.
    static Texts parse(std::string_view contents);

private:
    Texts texts_;
};
