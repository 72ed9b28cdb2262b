/*
 * Loads the string file of the device's language and answers lookups from memory. The first find
 * reads and parses the file; later ones use the filled map, so a change of language does not
 * reload it. English stands in for languages without a file of their own.
 */
#include "core/text/LocalizedTable.h"

#include "core/app/Host.h"
#include "core/text/StringUtils.h"
#include "engine/io/Files.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kQuote = "\"";

std::string_view fileOf(Language language) {
    switch (language) {
        case Language::Chinese: return "Localized_zh_hant";
        case Language::Korean: return "Localized_kr";
        case Language::Japanese: return "Localized_jp";
        default: return "Localized_en";
    }
}

std::string_view trimStart(std::string_view text, std::string_view characters) {
    // With nothing left to keep, the search gives npos, and substr would throw without the
    // minimum.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trimEnd(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view trim(std::string_view text, std::string_view characters) {
    return trimEnd(trimStart(text, characters), characters);
}

bool holdsCommentMark(std::string_view line) {
    const auto holds = [line](std::string_view mark) { return line.find(mark) != std::string_view::npos; };
    return holds("/*") || holds("//") || holds("*/");
}

}  // namespace

const std::string* LocalizedTable::find(std::string_view key) {
    // The map is replaced only while it is empty, so pointers handed out earlier stay valid.
    if (texts_.empty()) texts_ = parse(engine::Files::get().read(fileOf(Host::getInstance().language())).value_or(""));
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

LocalizedTable::Texts LocalizedTable::parse(std::string_view contents) {
    Texts texts;
    for (const std::string_view line : StringUtils::tokenize(contents, "\n")) {
        const std::size_t equals = line.find('=');
        // A sign at position 0 has no key, and `equals - 1` would wrap around. A comment mark
        // anywhere drops the line, so a value cannot hold "//".
        if (equals == std::string_view::npos || equals == 0 || holdsCommentMark(line)) continue;

        // The character in front of the sign is the format's space, and is dropped whatever it is.
        const std::string_view key = trim(trim(line.substr(0, equals - 1), kBlanks), kQuote);
        std::string_view value = trim(line.substr(equals + 1), kBlanks);
        // The order follows the closing characters from outside in: `"Hi";` loses its first quote,
        // then the semicolon, then the last quote.
        value = trimEnd(trimEnd(trimStart(value, kQuote), ";"), kQuote);
        // The file spells a line break as a backslash and an n.
        texts.emplace(key, StringUtils::FindAndReplace(value, "\\n", "\n"));
    }
    return texts;
}
