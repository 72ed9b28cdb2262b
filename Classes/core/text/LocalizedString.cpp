/*
 * Answers text lookups from the string table: a missing key is logged and gives the fallback,
 * while hasLocalizedString asks the same table without logging.
 */
#include "core/text/LocalizedString.h"

#include "core/text/LocalizedTable.h"
#include "engine/base/Log.h"

std::string LocalizedString(std::string_view key, std::string_view fallback) {
    if (const std::string* text = LocalizedTable::getInstance().find(key)) return *text;
    engine::logMissing(engine::Missing::TextKey, key);
    return std::string(fallback);
}

bool hasLocalizedString(std::string_view key) {
    return LocalizedTable::getInstance().find(key) != nullptr;
}
