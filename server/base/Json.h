#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// A JSON value: the replies are built of it and the tables are read through it. Whatever is asked of a value that it
/// does not hold throws std::runtime_error.
class Json {
public:
    struct Member;

    Json() = default;
    Json(int number) : Json(static_cast<double>(number)) {}
    Json(double number) : type_(Type::Number), number_(number) {}
    /// A flag goes over the wire as 1 or 0.
    Json(bool flag) : Json(flag ? 1 : 0) {}
    Json(std::string text) : type_(Type::Text), text_(std::move(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::initializer_list<Member> members);

    static Json object();
    static Json array();
    /// The array of what `convert` makes of each element.
    template <typename Range, typename Convert>
    static Json array(const Range& range, Convert convert) {
        Json result = array();
        for (const auto& element : range) result.push(convert(element));
        return result;
    }
    static Json array(const std::vector<int>& numbers);
    static Json parse(std::string_view text);

    /// Adds or replaces a member.
    Json& set(std::string_view key, Json value);
    /// Adds or replaces all the members of another object.
    Json& merge(const Json& other);
    Json& push(Json element);

    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const std::vector<Json>& elements() const;
    int asInt() const;
    double asNumber() const;
    const std::string& asText() const;
    std::vector<int> asInts() const;
    int intOr(std::string_view key, int fallback) const;

    /// Braces inside texts are escaped, because the game finds the end of a reply by counting braces.
    std::string dump() const;

    bool operator==(const Json& other) const;

private:
    enum class Type { Null, Number, Text, Array, Object };

    void expect(Type type, const char* name) const;
    void write(std::string& out) const;

    Type type_ = Type::Null;
    double number_ = 0;
    std::string text_;
    /// An array's elements, or an object's values in the order of `keys_`.
    std::vector<Json> values_;
    std::vector<std::string> keys_;
};

struct Json::Member {
    std::string_view key;
    Json value;
};

}  // namespace server
