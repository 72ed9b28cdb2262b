/*
 * Extracts the fight number from a notice: "roomseq:42" gives 42, while a missing, zero or
 * negative number gives nothing.
 */
#include "online/ConnectionNotice.h"

#include "core/text/StringUtils.h"

std::optional<int> ConnectionNotice::fightNumberOf(std::string_view text) {
    const std::vector<std::string> fields = StringUtils::tokenize(text, ":");
    const int number = fields.size() > 1 ? StringUtils::toInt(fields[1]) : 0;
    return number > 0 ? std::optional(number) : std::nullopt;
}
