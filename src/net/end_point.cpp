#include "net/end_point.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>

#include "engine/base/scope_exit.h"

namespace kavrix {

std::vector<std::string> CandidateAddresses(const std::string& host) {
    if (host.empty() || host.find('\0') != std::string::npos) return {};

    // A network that has only IPv6 reaches IPv4 servers under the well-known NAT64 prefix (RFC 6052).
    if (in_addr parsed; inet_pton(AF_INET, host.c_str(), &parsed) == 1) return {host, "64:ff9b::" + host};

    const addrinfo wanted{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    const ScopeExit release([&] { freeaddrinfo(found); });

    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text;
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

}  // namespace kavrix
