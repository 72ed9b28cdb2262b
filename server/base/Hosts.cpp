/*
 * Works out under which addresses a listener can be reached and writes them as host and port. A
 * specific bind address is its own answer; a wildcard is replaced by what the system's list of
 * interfaces holds.
 */
#include "base/Hosts.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>

#include "ServerOptions.h"

namespace server {
namespace {

std::vector<std::string> networkAddresses() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return {};

    std::vector<std::string> addresses;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // The mask compares two flags at once: running must be set and loopback must be clear.
        const bool onANetwork = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        // An interface without an address has a null pointer here, so that test must precede the
        // look at the family.
        if (!onANetwork || entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        std::array<char, INET_ADDRSTRLEN> text{};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text.data(), text.size());
        addresses.emplace_back(text.data());
    }
    freeifaddrs(interfaces);
    return addresses;
}

}  // namespace

bool isWildcard(const std::string& address) {
    return address == "0.0.0.0" || address == "::";
}

// Only an IPv6 address contains a colon, so "::1" with port 80 becomes "[::1]:80".
std::string hostAndPort(const std::string& host, int port) {
    return host.find(':') != std::string::npos ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

std::vector<std::string> reachableHosts(const std::string& bindAddress) {
    if (!isWildcard(bindAddress)) return {bindAddress};
    const std::vector<std::string> addresses = networkAddresses();
    return addresses.empty() ? std::vector<std::string>{kLoopback} : addresses;
}

}  // namespace server
