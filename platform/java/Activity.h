#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace java {

/// What crosses the boundary. Texts are UTF-8; the empty alternative is `void`, or a null reference.
using Value =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, std::vector<std::string>>;
using Arguments = std::vector<Value>;

enum class Returns { Nothing, Bool, Int, Float, Text };

struct Call {
    /// With slashes, as in "java/lang/String".
    std::string className;
    std::string method;
    Arguments arguments;
    Returns returns = Returns::Nothing;
    /// When set, `method` is not static: it is called on the object that this static method of the class returns.
    std::string instanceGetter;
};

/// The Java half of an app, or whatever stands in for it.
class Activity {
public:
    virtual ~Activity() = default;

    /// The method's result, or nothing when there is no such method.
    virtual std::optional<Value> call(const Call& call) = 0;
};

}  // namespace java
