/*
 * Fills printf-style conversions at run time, with the arguments' own types deciding how they are
 * printed. The main loop copies text up to a percent sign, lets takeConversion parse a copy of
 * what follows, and commits to that copy only when there is both a valid conversion and an
 * argument for it. Otherwise the percent sign is kept as text and scanning resumes right behind
 * it.
 */
#include "core/text/FormatText.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

#include "core/text/StringUtils.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
/// Keeps a hostile width from asking for gigabytes.
constexpr std::size_t kMaxWidthDigits = 2;

struct Conversion {
    /// Counted from 1; 0 takes the next argument.
    std::size_t position = 0;
    std::string_view flags;
    std::string_view width;
    /// With its point.
    std::string_view precision;
    char type = 0;
};

// Takes at most `most` leading characters out of the given set. When all of the text qualifies the
// search gives npos, which the minimum and substr cut down to what is there.
std::string_view takeAnyOf(std::string_view& text, std::string_view characters, std::size_t most) {
    const std::string_view taken = text.substr(0, std::min(text.find_first_not_of(characters), most));
    text.remove_prefix(taken.size());
    return taken;
}

/// Reads what follows a percent sign, and moves `text` past it.
std::optional<Conversion> takeConversion(std::string_view& text) {
    Conversion conversion;
    // A position is a single digit, so "%2$s" works and the highest one is 9.
    if (text.size() > 1 && text[1] == '$') {
        conversion.position = static_cast<std::size_t>(StringUtils::toInt(text.substr(0, 1)));
        text.remove_prefix(2);
    }
    // A space is not taken as a flag: in a sentence, "5% damage" is a percentage.
    conversion.flags = takeAnyOf(text, "-+0", 3);
    conversion.width = takeAnyOf(text, kDigits, kMaxWidthDigits);
    if (text.starts_with('.')) {
        const std::string_view start = text;
        text.remove_prefix(1);
        // The point stays in front, so ".2" can go into the pattern unchanged and an absent
        // precision adds nothing.
        conversion.precision = start.substr(0, 1 + takeAnyOf(text, kDigits, kMaxWidthDigits).size());
    }
    // Length marks are dropped, as fmt takes the size from the argument itself.
    takeAnyOf(text, "l", 2);
    const std::string_view type = takeAnyOf(text, "diufs", 1);
    if (type.empty()) return std::nullopt;
    conversion.type = type.front();
    return conversion;
}

// Builds a fresh pattern from the argument's type: 2.5 under "%d" is printed with 'g' as "2.5",
// and 3 under "%.1f" is widened to "3.0".
std::string print(const Conversion& conversion, const FormatArgument& argument) {
    const bool wantsFraction = conversion.type == 'f';
    const auto pattern = [&](std::string_view precision, char type) {
        return fmt::format("%{}{}{}{}", conversion.flags, conversion.width, precision, type);
    };
    if (const auto* whole = std::get_if<long long>(&argument.value)) {
        return wantsFraction ? fmt::sprintf(pattern(conversion.precision, 'f'), static_cast<double>(*whole))
                             : fmt::sprintf(pattern({}, 'd'), *whole);
    }
    if (const auto* fraction = std::get_if<double>(&argument.value)) {
        return fmt::sprintf(wantsFraction ? pattern(conversion.precision, 'f') : pattern({}, 'g'), *fraction);
    }
    // An empty width reads as 0, which pads nothing.
    const int width = StringUtils::toInt(conversion.width);
    const auto text = std::get<std::string_view>(argument.value);
    return conversion.flags.starts_with('-') ? fmt::format("{:<{}}", text, width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    std::size_t taken = 0;
    for (auto percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);

        std::string_view rest = format;
        if (const auto conversion = takeConversion(rest)) {
            // A conversion with a position does not advance the count: in "%2$s %s" the second one
            // still takes argument 1.
            const std::size_t position = conversion->position != 0 ? conversion->position : ++taken;
            if (position <= arguments.size()) {
                result += print(*conversion, std::data(arguments)[position - 1]);
                format = rest;
                continue;
            }
        }
        result += '%';
        // Of "%%" the first sign was just written and the second is skipped here, so "50%%" gives
        // "50%".
        if (format.starts_with('%')) format.remove_prefix(1);
    }
    return result.append(format);
}
