/*
 * Splits a URL-encoded text into decoded name and value pairs, then answers typed questions about
 * them. The pairs are filled in by the constructor and not changed later, and every lookup scans
 * them in the order sent. Text is turned into a number only when it is asked for, so a malformed
 * value does no harm until then.
 */
#include "base/Form.h"

#include "base/Refusal.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace server {
namespace {

// The whole text must be the number: "", " 5", "12a" and a value too large for the type all give
// nullopt.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text, int base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

/// A "%" that starts no escape stands for itself: the game sends most values unescaped.
std::string decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%4" at the very end stays as it is.
        const bool mayEscape = text[i] == '%' && i + 2 < text.size();
        if (const auto byte = mayEscape ? parseWhole<unsigned char>(text.substr(i + 1, 2), 16) : std::nullopt) {
            out += static_cast<char>(*byte);
            // Skips the two digits; the loop's own step passes the "%". Thus "%41" becomes "A".
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

int checkedInteger(std::string_view name, std::string_view text, int min, int max) {
    const auto value = parseWhole<int>(text, 10);
    if (!value || *value < min || *value > max) {
        throw Refusal(Status::BadRequest, fmt::format("{} is not a number from {} to {}", name, min, max));
    }
    return *value;
}

}  // namespace

Form::Form(std::string_view encoded) {
    while (!encoded.empty()) {
        // Splitting comes before decoding, so an escaped "&" or "=" can be part of a value. A
        // piece without "=" is dropped: "a=1&b&c=" gives a as "1" and c as empty.
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
        if (const auto equals = pair.find('='); equals != std::string_view::npos) {
            pairs_.emplace_back(decode(pair.substr(0, equals)), decode(pair.substr(equals + 1)));
        }
        // The last pair has no "&" after it, so the step is held to what is left.
        encoded.remove_prefix(std::min(pair.size() + 1, encoded.size()));
    }
}

bool Form::has(std::string_view name) const {
    return find(name) != nullptr;
}

const std::string& Form::text(std::string_view name) const {
    const std::string* value = find(name);
    if (!value) throw Refusal(Status::BadRequest, fmt::format("{} is missing", name));
    return *value;
}

std::string Form::textOr(std::string_view name, std::string_view fallback) const {
    return has(name) ? text(name) : std::string(fallback);
}

int Form::integer(std::string_view name, int min, int max) const {
    return checkedInteger(name, text(name), min, max);
}

// The fallback is for a missing name only and is not checked against the range. A malformed value
// still refuses the request.
int Form::integerOr(std::string_view name, int fallback, int min, int max) const {
    return has(name) ? integer(name, min, max) : fallback;
}

// A name that is absent gives an empty list, not a refusal.
std::vector<int> Form::integers(std::string_view name) const {
    std::vector<int> values;
    for (const auto& [key, value] : pairs_) {
        if (key == name) values.push_back(checkedInteger(name, value, 0, kMaxInt));
    }
    return values;
}

// Of a repeated name, the first value counts.
const std::string* Form::find(std::string_view name) const {
    for (const auto& [key, value] : pairs_) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace server
