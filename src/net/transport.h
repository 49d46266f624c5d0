// What the socket pump needs of a transport. Everything happens on the main thread, and only WaitForConnect() waits.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>

#include "engine/base/bytes.h"
#include "net/end_point.h"

namespace kavrix {

class ISocket {
public:
    struct Transfer {
        int count;  // negative on an error
        int errorCode = 0;

        // What a receive answers when it finds nothing after all, which is no error.
        static Transfer Nothing() { return {-1, 0}; }
        bool IsNothing() const { return count < 0 && errorCode == 0; }
    };

    virtual ~ISocket() = default;

    // `completion` runs once, when the connect has ended either way, and never after Close().
    virtual void BeginConnect(const EndPoint& endPoint, std::function<void()> completion) = 0;
    // Answers whether the connect ended in time; its completion has then run.
    virtual bool WaitForConnect(std::chrono::milliseconds limit) = 0;
    // For the completion to call. Throws when the connect failed.
    virtual void EndConnect() = 0;
    virtual void Close() = 0;

    virtual bool IsConnected() = 0;
    // The peer has closed, and all that it sent has been read.
    virtual bool IsNoAvailableDataToRead() = 0;
    virtual bool IsAvailableForRead() = 0;
    virtual bool IsAvailableForWrite() = 0;
    virtual bool CheckIsError() = 0;

    // A count of 0 means that the peer has closed.
    virtual Transfer Receive(std::span<std::uint8_t> buffer) = 0;
    // A count of 0 means that there is no room just now.
    virtual Transfer Send(ByteView bytes) = 0;
    virtual void Disconnect() = 0;
};

// Gives the pump a transport for each attempt to connect. Unless one is provided (see service.h), that is TCP.
class ISocketFactory {
public:
    virtual ~ISocketFactory() = default;
    virtual std::shared_ptr<ISocket> Create() = 0;
};

}  // namespace kavrix
