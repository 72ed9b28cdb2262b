#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Service.h"

namespace engine {

/// Small typed values that survive a restart. Changes reach the disk by the end of their frame.
/// A key that is absent, or holds another type, reads as the fallback.
class KeyValueStore : public Service<KeyValueStore> {
public:
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const { return values_.contains(key); }

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    /// Writes the changes now.
    void flush();

private:
    using Value = std::variant<bool, int, double, std::string>;

    template <class T>
    T find(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    void load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool writeFailed_ = false;
};

}  // namespace engine
