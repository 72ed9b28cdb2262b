#pragma once

#include <string>
#include <string_view>

#include "core/text/FormatText.h"

/// The text of `key` in the device's language, or `fallback` when the table lacks the key.
std::string LocalizedString(std::string_view key, std::string_view fallback = {});
/// Whether the table has `key`. For optional texts: unlike a lookup, it does not report the key as missing.
bool hasLocalizedString(std::string_view key);

/// A table text with its printf conversions filled in: LocalizedFormat("TEXT_WINS", "%d wins", wins).
template <class... Arguments>
std::string LocalizedFormat(std::string_view key, std::string_view fallback, const Arguments&... arguments) {
    return formatText(LocalizedString(key, fallback), arguments...);
}
