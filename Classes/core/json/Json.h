#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A read-only JSON value that is safe to read whatever it holds. Copies are cheap and keep their document alive.
///
/// An absent or null member reads as the fallback. So does one of the wrong type, which is also logged.
///
///     const int gold = reply["reward"].getInt("add_gold");
///     for (const Json& mail : reply["post_list"]) add(mail.getString("comment"));
///     if (const Json box = reply["box"]) open(box);
class Json {
public:
    class Iterator;

    /// An absent value.
    Json() = default;
    /// Nothing, and a log line, when the text is not JSON.
    static std::optional<Json> parse(std::string_view text);

    /// Present and not null.
    explicit operator bool() const { return value_ != nullptr; }
    bool isObject() const;
    bool isArray() const;

    // The members of an object.

    Json operator[](std::string_view key) const;
    bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
    int getInt(std::string_view key, int fallback = 0) const { return (*this)[key].asInt(fallback); }
    double getDouble(std::string_view key, double fallback = 0) const { return (*this)[key].asDouble(fallback); }
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// The server's yes: the integer 1.
    bool getFlag(std::string_view key) const { return getInt(key) == 1; }

    /// Overwrites `field` only when the member is there.
    void read(std::string_view key, int& field) const { field = getInt(key, field); }
    void read(std::string_view key, std::string& field) const { field = getString(key, field); }

    // The value itself.

    int asInt(int fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    std::vector<int> asIntList() const;
    /// Compact JSON text.
    std::string toText() const;

    // The elements of an array; any other value has none.

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    Json at(std::size_t index) const;
    Iterator begin() const;
    Iterator end() const;

private:
    Json child(const void* value, std::string_view name) const;
    /// Logs a value that is present but does not fit.
    bool expect(bool fits, std::string_view type) const;

    /// The parser's value, sharing the ownership of its document.
    std::shared_ptr<const void> value_;
    /// The member's name, for the log; it lies in the document.
    std::string_view name_;
};

class Json::Iterator {
public:
    Iterator(const Json& array, std::size_t index) : array_(&array), index_(index) {}

    Json operator*() const { return array_->at(index_); }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    bool operator==(const Iterator& other) const = default;

private:
    const Json* array_;
    std::size_t index_;
};
