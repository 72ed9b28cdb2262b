#pragma once

#include <string>
#include <vector>

namespace server {

/// Whether a listener on this address takes connections to every address of the machine.
bool isWildcard(const std::string& address);

/// "host:port", with an IPv6 address in brackets.
std::string hostAndPort(const std::string& host, int port);

/// The addresses by which a game reaches a listener on `bindAddress`. For a wildcard they are the machine's IPv4
/// addresses on its networks, or the loopback when it is on none.
std::vector<std::string> reachableHosts(const std::string& bindAddress);

}  // namespace server
