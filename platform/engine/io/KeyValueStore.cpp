/*
 * Keeps typed values in a sorted map and mirrors them to one JSON object on disk. The constructor
 * loads the file, the getters share find, the setters share set, and flush rewrites the whole file
 * if changed_ is raised. Nothing here locks, so calls must not overlap between threads.
 */
#include "engine/io/KeyValueStore.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "json/RapidJson.h"

namespace engine {
namespace {

using JsonWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void write(JsonWriter& writer, bool value) {
    writer.Bool(value);
}

void write(JsonWriter& writer, int value) {
    writer.Int(value);
}

void write(JsonWriter& writer, double value) {
    // JSON has no form for infinity or NaN, and the writer would leave the key without a value, so
    // they are stored as 0.
    writer.Double(std::isfinite(value) ? value : 0);
}

void write(JsonWriter& writer, const std::string& value) {
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    load();
}

KeyValueStore::~KeyValueStore() {
    // Gives an earlier failed write one last try, since flush has already lowered changed_.
    changed_ = changed_ || writeFailed_;
    flush();
}

template <class T>
T KeyValueStore::find(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    // get_if converts nothing: an entry written as 1 loads as an int, so getDouble returns its
    // fallback, while 1.0 is found.
    const T* value = entry != values_.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    return find(key, fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return find(key, fallback);
}

double KeyValueStore::getDouble(std::string_view key, double fallback) const {
    return find(key, fallback);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    return find(key, std::string(fallback));
}

void KeyValueStore::set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // An equal value causes no write. The same number under another type, such as 1 and then 1.0,
    // counts as a change.
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_ = true;
}

void KeyValueStore::flush() {
    if (!changed_) return;
    // Also after a failure, or every frame would log it; the next change, or the end, writes everything again.
    changed_ = false;
    rapidjson::StringBuffer text;
    JsonWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        write(writer, key);
        std::visit([&writer](const auto& typed) { write(writer, typed); }, value);
    }
    writer.EndObject();
    writeFailed_ = !writeFile(file_, {text.GetString(), text.GetSize()});
}

void KeyValueStore::load() {
    const auto text = readFile(file_);
    if (!text) return;
    rapidjson::Document document;
    // The iterative parser keeps deep nesting off the call stack, and full precision brings
    // doubles back exactly as they were written.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(text->c_str());
    if (document.HasParseError() || !document.IsObject()) {
        const std::string aside = file_.string() + ".damaged";
        log("{} is damaged; starting from the defaults and keeping it as {}", file_.string(), aside);
        // The copy is made now because the next flush replaces the damaged file.
        writeFile(aside, *text);
        return;
    }
    // Fills the map directly, so that loading does not raise changed_. Nulls, arrays, objects and
    // an integer too wide for int, such as 3000000000, match no branch and are absent from the
    // next write.
    for (const auto& [name, value] : document.GetObject()) {
        if (value.IsBool()) values_[textOf(name)] = value.GetBool();
        if (value.IsInt()) values_[textOf(name)] = value.GetInt();
        if (value.IsDouble()) values_[textOf(name)] = value.GetDouble();
        if (value.IsString()) values_[textOf(name)] = textOf(value);
    }
}

}  // namespace engine
