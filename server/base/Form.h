#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// The decoded parameters of a request. Asking for one that is missing or malformed refuses the request.
class Form {
public:
    static constexpr int kMaxInt = std::numeric_limits<int>::max();

    explicit Form(std::string_view encoded);

    bool has(std::string_view name) const;
    const std::string& text(std::string_view name) const;
    std::string textOr(std::string_view name, std::string_view fallback) const;
    int integer(std::string_view name, int min = 0, int max = kMaxInt) const;
    int integerOr(std::string_view name, int fallback, int min = 0, int max = kMaxInt) const;
    /// The values of a repeated name, in the order sent.
    std::vector<int> integers(std::string_view name) const;

private:
    const std::string* find(std::string_view name) const;

    std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace server
