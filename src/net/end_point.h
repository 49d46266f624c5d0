// Where a connect goes, and the addresses that are tried for a host.
#pragma once

#include <string>
#include <vector>

namespace kavrix {

struct EndPoint {
    std::string address;  // numeric, IPv4 or IPv6
    int port = 0;

    bool IsIPv6() const { return address.find(':') != std::string::npos; }
};

// In the order to try them; none when the host does not resolve. Resolving a name blocks.
std::vector<std::string> CandidateAddresses(const std::string& host);

}  // namespace kavrix
