#include "core/json/Json.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "json/RapidJson.h"

namespace {

/// The iterative parser keeps a deeply nested text from exhausting the stack. Full precision stays off: it goes
/// astray on numbers such as 0e38, and prices do not need it.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

const rapidjson::Value& valueOf(const std::shared_ptr<const void>& value) {
    static const rapidjson::Value kNull;
    return value ? *static_cast<const rapidjson::Value*>(value.get()) : kNull;
}

std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    const auto document = std::make_shared<rapidjson::Document>();
    document->Parse<kParseFlags>(text.empty() ? "" : text.data(), text.size());
    if (document->HasParseError()) {
        engine::log("Err..{} (at {})", rapidjson::GetParseError_En(document->GetParseError()),
                    document->GetErrorOffset());
        return std::nullopt;
    }
    Json root;
    root.value_ = document;
    return root.child(static_cast<const rapidjson::Value*>(document.get()), "document");
}

bool Json::isObject() const {
    return valueOf(value_).IsObject();
}

bool Json::isArray() const {
    return valueOf(value_).IsArray();
}

Json Json::operator[](std::string_view key) const {
    if (!expect(isObject(), "an object")) return {};
    for (const auto& member : valueOf(value_).GetObject()) {
        if (textOf(member.name) == key) return child(&member.value, textOf(member.name));
    }
    return {};
}

float Json::getFloat(std::string_view key, float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(getDouble(key, fallback), -kLargest, kLargest));
}

std::string Json::getString(std::string_view key, std::string_view fallback) const {
    return (*this)[key].asString(fallback);
}

int Json::asInt(int fallback) const {
    const auto& value = valueOf(value_);
    return expect(value.IsInt(), "an integer") ? value.GetInt() : fallback;
}

double Json::asDouble(double fallback) const {
    const auto& value = valueOf(value_);
    return expect(value.IsNumber(), "a number") ? value.GetDouble() : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    const auto& value = valueOf(value_);
    return std::string(expect(value.IsString(), "a text") ? textOf(value) : fallback);
}

std::vector<int> Json::asIntList() const {
    std::vector<int> numbers;
    for (const Json& element : *this) numbers.push_back(element.asInt());
    return numbers;
}

std::string Json::toText() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    valueOf(value_).Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

std::size_t Json::size() const {
    return expect(isArray(), "an array") ? valueOf(value_).Size() : 0;
}

Json Json::at(std::size_t index) const {
    return index < size() ? child(&valueOf(value_)[static_cast<rapidjson::SizeType>(index)], name_) : Json();
}

Json::Iterator Json::begin() const {
    return {*this, 0};
}

Json::Iterator Json::end() const {
    return {*this, size()};
}

Json Json::child(const void* value, std::string_view name) const {
    Json result;
    if (static_cast<const rapidjson::Value*>(value)->IsNull()) return result;
    result.value_ = {value_, value};
    result.name_ = name;
    return result;
}

bool Json::expect(bool fits, std::string_view type) const {
    if (!fits && value_) engine::log("JSON value \"{}\" is not {}", name_, type);
    return fits;
}
