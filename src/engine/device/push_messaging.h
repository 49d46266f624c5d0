// The client of a push service. The host provides one (see service.h); without it no token or message ever arrives,
// and subscribing fails.
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/event.h"

namespace kavrix {

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::string from;
    std::optional<Notification> notification;  // a message may carry data only
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    // Both throw when they fail.
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;

    static PushMessaging& Current();

    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;
};

}  // namespace kavrix
