// What the socket pump tells its owner, always on the main thread. A handler may disconnect the pump.
#pragma once

#include <string>

namespace kavrix {

class FlashResponseBase;

class INetEvent {
public:
    virtual void onConnected() = 0;
    // The key packet has arrived and both ciphers are keyed.
    virtual void onFirstPacket() = 0;
    virtual void onClose() = 0;
    virtual void onError(const std::string& errMsg) = 0;
    // A shared_ptr owns the response, so it can be kept.
    virtual void onData(FlashResponseBase& r) = 0;

protected:
    ~INetEvent() = default;
};

}  // namespace kavrix
