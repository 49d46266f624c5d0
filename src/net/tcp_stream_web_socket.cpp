/*
 * Lets the socket pump talk through a WebSocketClient as if it were a plain socket. The component
 * hands out one Transport at a time and keeps a share of it, so that Update() can notice the end
 * of a connect that nobody waits for. Whichever of Update() and WaitForConnect() sees that end
 * first runs the completion, and the pump then polls, receives and sends.
 */
#include "net/tcp_stream_web_socket.h"

#include <algorithm>
#include <optional>

#include "core/log.h"
#include "engine/reflect/type.h"
#include "engine/web/websocket_client.h"

namespace kavrix {

using NexorUtil::Log;

class TcpStreamWebSocket::Transport final : public ISocket {
public:
    void BeginConnect(const EndPoint& endPoint, std::function<void()> completion) override {
        const std::string host = endPoint.IsIPv6() ? "[" + endPoint.address + "]" : endPoint.address;
        _webSocket.emplace(Format("ws://{0}:{1}", host, endPoint.port));
        _completion = std::move(completion);
    }

    bool WaitForConnect(std::chrono::milliseconds limit) override {
        if (_webSocket) _webSocket->WaitWhileConnecting(limit);
        return CompleteConnect();
    }

    // Answers whether the connect has ended.
    bool CompleteConnect() {
        // With no client, as after Close(), the connect counts as ended.
        if (_webSocket && _webSocket->IsConnecting()) return false;
        // The member is emptied before the call, so a completion that calls Close() or comes back
        // here neither runs twice nor destroys itself while running.
        if (_completion) std::exchange(_completion, nullptr)();
        return true;
    }

    void EndConnect() override {
        if (!IsConnected()) throw std::runtime_error(_webSocket ? _webSocket->error() : "the WebSocket is closed");
    }

    void Close() override {
        _completion = nullptr;
        _webSocket.reset();
    }
    void Disconnect() override { Close(); }

    bool IsConnected() override { return _webSocket && _webSocket->IsConnected(); }
    bool IsNoAvailableDataToRead() override { return !IsConnected(); }
    bool IsAvailableForRead() override { return _webSocket && _webSocket->HasMessage(); }
    bool IsAvailableForWrite() override { return IsConnected(); }

    bool CheckIsError() override {
        // The messages that came before the failure are delivered first.
        if (!_webSocket || _webSocket->HasMessage() || _webSocket->error().empty()) return false;
        Log::Debug("_webSocket.error = {0}", _webSocket->error());
        return true;
    }

    Transfer Receive(std::span<std::uint8_t> buffer) override {
        if (!_webSocket) return {0};
        const std::optional<Bytes> message = _webSocket->Receive();
        // An empty message must not be answered as a count of 0, which the pump would take for the
        // peer's closing.
        if (!message || message->empty()) return Transfer::Nothing();
        // A message is copied whole or not at all: 5000 bytes for a buffer of 4096 copy nothing.
        if (message->size() > buffer.size()) {
            Log::Error("WebSocket Buffer too small.");
            return {0, 1};
        }
        std::ranges::copy(*message, buffer.begin());
        return {static_cast<int>(message->size())};
    }

    Transfer Send(ByteView bytes) override {
        if (!_webSocket) return {-1, ENOTCONN};
        _webSocket->Send(bytes);
        return {static_cast<int>(bytes.size())};
    }

private:
    std::optional<WebSocketClient> _webSocket;
    std::function<void()> _completion;
};

std::shared_ptr<ISocket> TcpStreamWebSocket::NewTransport() {
    if (_transport) _transport->Close();
    return _transport = std::make_shared<Transport>();
}

// Carries a connect to its end for an owner that does not wait for it.
void TcpStreamWebSocket::Update() {
    // The local copy keeps the transport alive if its completion asks for a new one, which
    // replaces _transport during the call.
    if (const auto transport = _transport) transport->CompleteConnect();
}

void TcpStreamWebSocket::OnDestroy() {
    if (_transport) _transport->Close();
}

void TcpStreamWebSocket::Describe(Type<TcpStreamWebSocket>& type) { type.Extends<Behaviour>().NativeOnly(); }

}  // namespace kavrix
