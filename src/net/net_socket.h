// The socket pump of one connection: it connects, and then once a frame reads and delivers what has arrived and writes
// what is queued. The agent makes one for each connect. Since an event handler may make the owner forget the pump,
// whoever calls it keeps it alive for the length of the call.
#pragma once

#include <memory>
#include <string>

#include "net/crypt.h"
#include "net/net_event.h"
#include "net/packet_buffer.h"
#include "net/transport.h"

namespace kavrix {

// The numbers appear in the log.
enum class DisconnectReason {
    ClientDriven = 1,
    NotClientDriven = 2,
    NotConnected = 3,
    ReadFailed = 4,
    WriteFailed = 5,
    TransportError = 6,
    PeerClosed = 7,
};

class NetSocket {
public:
    static constexpr std::size_t READ_BUF_SIZE = 65536;
    // The framed bytes that wait for the transport stay below this.
    static constexpr std::size_t MAX_PACKET_LEN = 65000;

    explicit NetSocket(INetEvent& callback);
    // Closes the transport without telling the owner.
    ~NetSocket();

    void SetEnCrypt(std::unique_ptr<ICrypt> enCrypt) { _encrypt = std::move(enCrypt); }
    void SetDeCrypt(std::unique_ptr<ICrypt> deCrypt) { _decrypt = std::move(deCrypt); }

    // Tries each address of the host in turn, blocking for up to five seconds on each.
    bool FlashSocket_Connect_Start(const std::string& ip, int port);
    // Settles a connect without waiting, and answers whether it is settled. One that is still under way has no time
    // left, and is given up.
    bool FlashSocket_Connect_Check();
    void SetIsConnecting(bool isConnecting) { _isConnecting = isConnecting; }
    void EndConnect();
    bool IsConnectionSuccessful() const { return _isConnectionSuccessful; }

    // One frame's work. Answers false, after disconnecting, when the connection has ended.
    bool Run();
    // Disconnects when it finds that the peer has gone.
    bool IsConnected();
    void Disconnect(DisconnectReason reason);

    // Queues one request and sends what can be sent.
    bool Write(ByteView request);
    void EnableStopSend(bool stop) { _stop_send = stop; }

    bool HaveFirstPacket() const { return _isFirstPacketReceived; }
    // The handlers of a received body: the first of a connection, and every later one.
    void waitKeyPacket(Bytes body);
    void PushIncomingPacket(Bytes body);

private:
    using fnIncomingPacket = void (NetSocket::*)(Bytes body);

    bool TryConnect(const EndPoint& endPoint, const std::string& host);
    void ConnectCallback();
    void OpenConnectingTransport();
    void AbandonConnectingTransport();

    bool ReadStep();
    bool WriteStep();
    bool ErrorStep();

    int CollectResponse();
    int CutPackets();
    bool KeyCiphers(ByteView keyPacket);
    void DeliverPackets();

    void PackQueuedRequests();
    int Flush();

    INetEvent& _callback;
    std::shared_ptr<ISocket> _socketImp;
    std::unique_ptr<ICrypt> _encrypt;
    std::unique_ptr<ICrypt> _decrypt;

    std::shared_ptr<ISocket> _connectingSocketImp;
    bool _isConnecting = false;
    bool _isConnectionSuccessful = false;
    std::string _connectFailure;

    Bytes _readBuffer = Bytes(READ_BUF_SIZE);
    std::size_t _readOffset = 0;
    PacketBuffer _readPacket{false};
    fnIncomingPacket _fnIncomingPacket = &NetSocket::waitKeyPacket;
    bool _isFirstPacketReceived = false;

    PacketBuffer _writePacket{true};
    Bytes _packingArea;
    Bytes _writeBuffer;
    bool _stop_send = false;
};

}  // namespace kavrix
