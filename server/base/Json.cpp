/*
 * Holds a JSON value as a tree, reads it from text and writes it back. Parsing is left to
 * RapidJSON, whose document is copied into Json values, so nothing points into it afterwards. In
 * an object, keys_ and values_ run in parallel: the same index belongs to the same member, and
 * both grow only in set. Accessors check the type first and throw on a mismatch, and dump walks
 * the tree through write.
 */
#include "base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "json/RapidJson.h"

namespace server {
namespace {

// Numbers all become doubles, true and false become 1 and 0, and null becomes an empty Json. A key
// that occurs twice keeps its first place with its last value, because set replaces.
Json convert(const rapidjson::Value& value) {
    if (value.IsNumber()) return value.GetDouble();
    if (value.IsBool()) return value.GetBool();
    if (value.IsString()) return std::string(value.GetString(), value.GetStringLength());
    if (value.IsArray()) return Json::array(value.GetArray(), convert);
    if (!value.IsObject()) return {};
    Json object = Json::object();
    for (auto member = value.MemberBegin(); member != value.MemberEnd(); ++member) {
        object.set(member->name.GetString(), convert(member->value));
    }
    return object;
}

void writeText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += {'\\', c};
        } else if (c == '{' || c == '}' || static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

Json::Json(std::initializer_list<Member> members) : type_(Type::Object) {
    for (const Member& member : members) set(member.key, member.value);
}

Json Json::object() {
    Json json;
    json.type_ = Type::Object;
    return json;
}

Json Json::array() {
    Json json;
    json.type_ = Type::Array;
    return json;
}

Json Json::array(const std::vector<int>& numbers) {
    return array(numbers, [](int number) { return number; });
}

Json Json::parse(std::string_view text) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        throw std::runtime_error(fmt::format("not JSON at byte {}: {}", document.GetErrorOffset(),
                                             rapidjson::GetParseError_En(document.GetParseError())));
    }
    return convert(document);
}

// Replacing a member keeps its position, so the output follows the order in which keys were first
// set. A default Json is null, not an object, and is refused.
Json& Json::set(std::string_view key, Json value) {
    expect(Type::Object, "an object");
    const auto found = std::find(keys_.begin(), keys_.end(), key);
    if (found != keys_.end()) {
        values_[static_cast<std::size_t>(found - keys_.begin())] = std::move(value);
    } else {
        keys_.emplace_back(key);
        values_.push_back(std::move(value));
    }
    return *this;
}

// The target's own type is checked only by set, so merging an empty object into any value changes
// nothing and does not throw.
Json& Json::merge(const Json& other) {
    other.expect(Type::Object, "an object");
    for (std::size_t i = 0; i < other.keys_.size(); ++i) set(other.keys_[i], other.values_[i]);
    return *this;
}

Json& Json::push(Json element) {
    expect(Type::Array, "an array");
    values_.push_back(std::move(element));
    return *this;
}

// Only objects have keys, so for other types this is false and does not throw.
bool Json::has(std::string_view key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::find(keys_.begin(), keys_.end(), key);
    if (found == keys_.end()) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
    return values_[static_cast<std::size_t>(found - keys_.begin())];
}

const std::vector<Json>& Json::elements() const {
    expect(Type::Array, "an array");
    return values_;
}

// Refuses fractions and anything beyond the largest int in size, so 2.5 and -2147483648 both
// throw. NaN differs from itself and fails the first test.
int Json::asInt() const {
    const double number = asNumber();
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        throw std::runtime_error(fmt::format("expected a whole number, found {}", number));
    }
    return static_cast<int>(number);
}

double Json::asNumber() const {
    expect(Type::Number, "a number");
    return number_;
}

const std::string& Json::asText() const {
    expect(Type::Text, "a text");
    return text_;
}

std::vector<int> Json::asInts() const {
    std::vector<int> numbers;
    for (const Json& element : elements()) numbers.push_back(element.asInt());
    return numbers;
}

// The fallback covers a missing key only; a member that is there but no whole number throws.
int Json::intOr(std::string_view key, int fallback) const {
    return has(key) ? (*this)[key].asInt() : fallback;
}

std::string Json::dump() const {
    std::string out;
    write(out);
    return out;
}

// Compares the written texts, so the order of members counts: {"a":1,"b":2} differs from
// {"b":2,"a":1}.
bool Json::operator==(const Json& other) const {
    return dump() == other.dump();
}

void Json::expect(Type type, const char* name) const {
    // Quotes at most 40 characters of the value, to keep the message short for a large table.
    if (type_ != type) throw std::runtime_error(fmt::format("expected {}, found {:.40}", name, dump()));
}

void Json::write(std::string& out) const {
    switch (type_) {
        case Type::Null: out += "null"; return;
        case Type::Number: out += fmt::format("{}", number_); return;
        case Type::Text: writeText(out, text_); return;
        // Both containers leave the switch for the loop below, which differs only in brackets and
        // keys.
        case Type::Array:
        case Type::Object: break;
    }
    const bool isObject = type_ == Type::Object;
    out += isObject ? '{' : '[';
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (i > 0) out += ',';
        if (isObject) {
            writeText(out, keys_[i]);
            out += ':';
        }
        values_[i].write(out);
    }
    out += isObject ? '}' : ']';
}

}  // namespace server
