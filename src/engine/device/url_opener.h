// Hands an address to the platform's browser or store. The host provides one (see service.h); without it the request
// ends as a warning.
#pragma once

#include <string>

namespace kavrix {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void Open(const std::string& address) = 0;

    static UrlOpener& Current();
};

}  // namespace kavrix
