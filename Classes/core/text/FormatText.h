#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<long long, double, std::string_view> value;
};

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// printf for formats that come from a string table or a server, which nothing can check at compile time.
///
/// It knows %d, %i, %u, %f, %s and %%, with flags, width, precision and positions ("%2$s"). An argument of another type
/// than its conversion is printed as what it is; any other percent sign, or one with no argument left, stays as
/// written.
template <class... Arguments>
std::string formatText(std::string_view format, const Arguments&... arguments) {
    return formatTextWith(format, {FormatArgument(arguments)...});
}
