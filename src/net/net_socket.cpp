// The pump's connect, frame step and close. What it does with the bytes is in net_socket_stream.cpp.
#include "net/net_socket.h"

#include <utility>

#include "core/vq_debug.h"
#include "engine/base/service.h"
#include "net/tcp_stream_socket.h"

namespace kavrix {

namespace {

constexpr std::chrono::milliseconds kConnectTimeOut{5000};

}  // namespace

NetSocket::NetSocket(INetEvent& callback) : _callback(callback) {}

NetSocket::~NetSocket() {
    AbandonConnectingTransport();
    if (_socketImp) _socketImp->Close();
}

bool NetSocket::FlashSocket_Connect_Start(const std::string& ip, int port) {
    _isConnecting = false;
    _isConnectionSuccessful = false;
    // A pump that still has an open transport refuses to connect; it has to be disconnected first.
    if (_socketImp) return false;
    _isFirstPacketReceived = false;

    for (const std::string& address : CandidateAddresses(ip)) {
        if (TryConnect({address, port}, ip)) {
            VQDebug::Log("FlashSocket_Connect_Start Connect OK!");
            // This calls onConnected, so the owner's handler has run before the caller sees the
            // answer.
            OpenConnectingTransport();
            return true;
        }
    }
    return false;
}

// A failed attempt's transport is closed before the next begins, so it can never complete in the other's name.
bool NetSocket::TryConnect(const EndPoint& endPoint, const std::string& host) {
    bool ended = false;
    try {
        _connectingSocketImp = ServiceOr<ISocketFactory, TcpStreamSocket::Factory>()->Create();
        VQDebug::LogFormat("[Socket Log]: Socket.Connect({0}[{1}])", host, endPoint.port);
        // ConnectCallback leaves the outcome in _isConnectionSuccessful and _connectFailure, which
        // are read after the wait.
        _connectingSocketImp->BeginConnect(endPoint, [this] { ConnectCallback(); });
        ended = _connectingSocketImp->WaitForConnect(kConnectTimeOut);
    } catch (const std::exception& error) {
        VQDebug::LogWarning(error.what());
        AbandonConnectingTransport();
        return false;
    }
    // An attempt can also end by failing, so having ended is not enough.
    if (ended && _isConnectionSuccessful) return true;

    AbandonConnectingTransport();
    // Only a timeout is reported to the owner; a failed attempt is just logged, and the next
    // address gets its turn.
    if (ended) {
        VQDebug::LogError(_connectFailure);
    } else {
        _callback.onError("[Socket Error]: TimeOut Exception");
    }
    return false;
}

// Turns an exception from EndConnect into a flag and a text, so that a failed connect does not
// throw out of the transport's callback.
void NetSocket::ConnectCallback() {
    try {
        EndConnect();
        VQDebug::Log("ConnectCallback! success");
        _isConnectionSuccessful = true;
    } catch (const std::exception& error) {
        VQDebug::LogFormat("ConnectCallback! error...{0}", error.what());
        _isConnectionSuccessful = false;
        _connectFailure = error.what();
    }
    _isConnecting = false;
}

void NetSocket::EndConnect() {
    if (_connectingSocketImp) _connectingSocketImp->EndConnect();
}

// Each branch settles the connect, so the answer is true even when it failed or was given up.
bool NetSocket::FlashSocket_Connect_Check() {
    if (_isConnecting) {
        AbandonConnectingTransport();
        EngineLog::Info("TimeOut Exception");
    } else if (_isConnectionSuccessful) {
        EngineLog::Info("FlashSocket_Connect_Check OK!");
        // After a successful FlashSocket_Connect_Start the transport has already been moved, and
        // onConnected is not called a second time.
        if (_connectingSocketImp) OpenConnectingTransport();
    } else {
        EngineLog::Info("FlashSocket_Connect_Check not success!");
    }
    return true;
}

void NetSocket::OpenConnectingTransport() {
    // The transport is in place before the owner is told, so a handler can write at once.
    _socketImp = std::exchange(_connectingSocketImp, nullptr);
    _callback.onConnected();
}

void NetSocket::AbandonConnectingTransport() {
    if (!_connectingSocketImp) return;
    try {
        // The member is emptied before Close runs, so a Close that throws is not tried again. The
        // exception stops here because the destructor calls this method too.
        std::exchange(_connectingSocketImp, nullptr)->Close();
    } catch (const std::exception& error) {
        VQDebug::LogWarning(error.what());
    }
}

// Runs the steps in order and disconnects with the reason of the first that fails. When
// IsConnected has already disconnected with PeerClosed, the second Disconnect finds no transport,
// so neither the log line nor onClose is repeated.
bool NetSocket::Run() {
    struct Step {
        bool (NetSocket::*passes)();
        DisconnectReason failure;
    };
    static constexpr Step kSteps[] = {{&NetSocket::IsConnected, DisconnectReason::NotConnected},
                                      {&NetSocket::ReadStep, DisconnectReason::ReadFailed},
                                      {&NetSocket::WriteStep, DisconnectReason::WriteFailed},
                                      {&NetSocket::ErrorStep, DisconnectReason::TransportError}};
    for (const Step& step : kSteps) {
        if (!(this->*step.passes)()) {
            Disconnect(step.failure);
            return false;
        }
    }
    return true;
}

bool NetSocket::IsConnected() {
    if (!_socketImp || !_socketImp->IsConnected()) return false;
    // A handler may ask while the peer's last packets are still queued, and closing would drop them.
    if (!_readPacket.IsEmpty() || !_socketImp->IsNoAvailableDataToRead()) return true;
    EngineLog::Info("Poll failed");
    Disconnect(DisconnectReason::PeerClosed);
    return false;
}

bool NetSocket::ReadStep() {
    // Each receive is delivered before the next one. Results of 3, 1 and 0 mean two deliveries
    // with four bodies, and then success. An incomplete packet alone also gives 0, and its bytes
    // wait for a later receive.
    int result = 0;
    while ((result = CollectResponse()) > 0) DeliverPackets();
    if (result == 0) return true;
    _callback.onError(Format("[Socket Error]: couldn't read data(Responese ={0})", result));
    return false;
}

bool NetSocket::WriteStep() {
    // A transport that is missing or cannot take data now is no failure; what is queued waits for
    // a later frame.
    if (!_socketImp || !_socketImp->IsAvailableForWrite() || Flush() >= 0) return true;
    _callback.onError("[Socket Error]: couldn't write data");
    return false;
}

bool NetSocket::ErrorStep() {
    // A handler may have disconnected during the read step, which then still passes, as does the
    // write step. Failing here is what makes Run answer false in that case.
    if (!_socketImp) return false;
    if (!_socketImp->CheckIsError()) return true;
    _callback.onError("[Socket Error]: Socket Run() Error");
    return false;
}

void NetSocket::Disconnect(DisconnectReason reason) {
    // The member is emptied before onClose, so a handler that disconnects again does not cause a
    // second onClose.
    if (const auto transport = std::exchange(_socketImp, nullptr)) {
        VQDebug::LogFormat("NetSocket.Disconnect [reason={0}]", reason);
        transport->Disconnect();
        transport->Close();
        _callback.onClose();
    }
    // This part runs even without a transport. Emptying the queue also ends DeliverPackets when
    // one of its handlers disconnects, and resetting the offset discards a partly received packet.
    _readPacket.ClearAllPacketInQueue();
    _readOffset = 0;
    _writePacket.ClearAllPacketInQueue();
    _writeBuffer.clear();
    _stop_send = false;
}

}  // namespace kavrix
