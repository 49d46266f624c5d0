// The transport over a non-blocking TCP socket, IPv4 or IPv6. The socket pump owns it.
#pragma once

#include "net/transport.h"

namespace kavrix {

class TcpStreamSocket final : public ISocket {
public:
    struct Factory final : ISocketFactory {
        std::shared_ptr<ISocket> Create() override { return std::make_shared<TcpStreamSocket>(); }
    };

    TcpStreamSocket() = default;
    TcpStreamSocket(const TcpStreamSocket&) = delete;
    TcpStreamSocket& operator=(const TcpStreamSocket&) = delete;
    ~TcpStreamSocket() override { Close(); }

    void BeginConnect(const EndPoint& endPoint, std::function<void()> completion) override;
    bool WaitForConnect(std::chrono::milliseconds limit) override;
    void EndConnect() override;
    void Close() override;

    bool IsConnected() override { return _connected; }
    bool IsNoAvailableDataToRead() override;
    bool IsAvailableForRead() override { return Available() > 0; }
    bool IsAvailableForWrite() override;
    bool CheckIsError() override;

    Transfer Receive(std::span<std::uint8_t> buffer) override;
    Transfer Send(ByteView bytes) override;
    void Disconnect() override;

private:
    // The events that hold, of those asked for and those that poll() always reports.
    int Poll(short events, std::chrono::milliseconds limit = {}) const;
    int Available() const;
    Transfer Failure(int errorCode);

    int _socket = -1;
    bool _connected = false;
    int _connectError = 0;
    std::function<void()> _completion;
};

}  // namespace kavrix
