// The transport over a WebSocket, one binary message to a send or receive. The component is a singleton of the run; a
// pump uses it once its Factory has been provided as the ISocketFactory.
#pragma once

#include "core/singleton_base.h"
#include "net/transport.h"

namespace kavrix {

class TcpStreamWebSocket final : public SingletonBase<TcpStreamWebSocket> {
public:
    struct Factory final : ISocketFactory {
        std::shared_ptr<ISocket> Create() override { return Instance().NewTransport(); }
    };

    // Closes the one before it.
    std::shared_ptr<ISocket> NewTransport();

    static void Describe(Type<TcpStreamWebSocket>& type);

private:
    // Apart from the component, because a pump may outlive it.
    class Transport;

    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<Transport> _transport;
};

}  // namespace kavrix
