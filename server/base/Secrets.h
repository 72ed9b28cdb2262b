#pragma once

#include <string>
#include <string_view>

namespace server {

/// 32 hexadecimal digits from the system's secure generator.
std::string newSecret();

/// The form in which a secret is stored and looked up: its SHA-256 in hexadecimal.
std::string hashSecret(std::string_view secret);

}  // namespace server
