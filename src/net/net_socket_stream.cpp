// The pump's byte streams: cutting what arrives into packets, and packing requests into what leaves.
#include <cstring>

#include "core/log.h"
#include "core/vq_debug.h"
#include "net/flash_response.h"
#include "net/net_packet.h"
#include "net/net_socket.h"
#include "net/spare_memory.h"

namespace kavrix {

namespace {

using NexorUtil::Log;

constexpr std::size_t kHeadSize = NetPacketHeader::PACKET_HEAD_SIZE;
// Pumps have no handles, but two error texts show one.
constexpr int kHandle = -1;

constexpr int kConnectionClosed = -1;
constexpr int kReadFailed = -2;
constexpr int kSendFailed = -1;

// So an incomplete packet always leaves room to receive its rest.
static_assert(kHeadSize + NetPacket::kLargestReceivedBody <= NetSocket::READ_BUF_SIZE);

}  // namespace

// Receives once. Answers the number of bodies queued, or a negative number after reporting a failure.
int NetSocket::CollectResponse() {
    if (!_socketImp || !_socketImp->IsAvailableForRead()) return 0;

    const ISocket::Transfer received = _socketImp->Receive(std::span(_readBuffer).subspan(_readOffset));
    if (received.IsNothing()) return 0;
    if (received.count < 0) {
        _callback.onError(Format("[Socket error]: read(errno = {0})", received.errorCode));
        return kReadFailed;
    }
    if (received.count == 0) {
        _callback.onError("[Socket error]: Connection Closed");
        return kConnectionClosed;
    }
    _readOffset += static_cast<std::size_t>(received.count);

    const int count = CutPackets();
    if (count >= 0) return count;
    _callback.onError(Format("[Socket Error]: {0} couldn't read data(error_code={1})", kHandle, count));
    return kReadFailed;
}

// Answers the number of bodies queued, or the error code of a bad packet.
int NetSocket::CutPackets() {
    ByteView rest = ByteView(_readBuffer).first(_readOffset);
    int count = 0;
    for (; rest.size() > kHeadSize; ++count) {
        NetPacket packet(rest, _decrypt.get());
        if (packet.GetReadErrorCode() < 0) return packet.GetReadErrorCode();
        if (packet.GetReadErrorCode() == NetPacket::kIncomplete) break;

        rest = rest.subspan(packet.GetPacketSize());
        const std::size_t size = packet.GetDataSize();
        Bytes body = *std::move(packet).GetData();
        // The packets behind the key packet are deciphered in this loop, before it is delivered.
        if (!_isFirstPacketReceived && !KeyCiphers(body)) return NetPacket::kInvalid;
        _isFirstPacketReceived = true;
        _readPacket.Put(std::move(body), size);
    }
    if (count == 0) return 0;

    if (!rest.empty()) {
        Log::Debug("[Socket Log]: _readBuffer剩下的資料長度: {0}", rest.size());
        std::memmove(_readBuffer.data(), rest.data(), rest.size());
    }
    _readOffset = rest.size();
    return count;
}

bool NetSocket::KeyCiphers(ByteView keyPacket) {
    const std::optional<KeyPacket> packet = KeyPacket::Parse(keyPacket);
    if (!packet) {
        EngineLog::Error("[Packet Error]: The key runs past the end of the key packet.");
        return false;
    }
    if (_encrypt) _encrypt->setKey(packet->key);
    if (_decrypt) _decrypt->setKey(packet->key);
    return true;
}

// A body leaves the queue before its handler runs, so one that fails is not delivered again.
void NetSocket::DeliverPackets() {
    while (!_readPacket.IsEmpty()) {
        Guarded("NetSocket.DeliverPackets", [this] { (this->*_fnIncomingPacket)(_readPacket.TakeTop()); });
    }
}

void NetSocket::waitKeyPacket(Bytes body) {
    if (!KeyCiphers(body)) return;
    _fnIncomingPacket = &NetSocket::PushIncomingPacket;
    _callback.onFirstPacket();
}

void NetSocket::PushIncomingPacket(Bytes body) {
    _callback.onData(*std::allocate_shared<FlashResponseBase>(SpareAllocator<FlashResponseBase>(), std::move(body)));
}

bool NetSocket::Write(ByteView request) {
    if (_stop_send) {
        EngineLog::Info("[Socket Log]: 停止寫入封包");
        return false;
    }
    if (kHeadSize + request.size() >= MAX_PACKET_LEN) {
        _callback.onError(Format("Write() nSize({0}) > MAX_PACKET_LEN(65000)", request.size()));
        return false;
    }

    Bytes array = _writePacket.GetFreeBuffer(request.size());
    std::ranges::copy(request, array.begin());
    _writePacket.Put(std::move(array), request.size());
    if (Flush() >= 0) return true;
    VQDebug::LogErrorFormat("[Socket Error]: Write Error{0}", kHandle);
    return false;
}

// Frames as many whole requests as fit behind the unsent bytes, as one packet.
void NetSocket::PackQueuedRequests() {
    _packingArea.clear();
    while (!_writePacket.IsEmpty() &&
           _writeBuffer.size() + kHeadSize + _packingArea.size() + _writePacket.GetLen() < MAX_PACKET_LEN) {
        const ByteView request = _writePacket.GetTop();
        _packingArea.insert(_packingArea.end(), request.begin(), request.end());
        _writePacket.GetPop();
    }
    if (_packingArea.empty()) return;
    const Bytes packet = NetPacket::Build(_packingArea, _encrypt.get());
    _writeBuffer.insert(_writeBuffer.end(), packet.begin(), packet.end());
}

// Answers the number of bytes that the transport took, or kSendFailed.
int NetSocket::Flush() {
    if (!_socketImp) return kSendFailed;
    PackQueuedRequests();
    if (_writeBuffer.empty()) return 0;

    const ISocket::Transfer sent = _socketImp->Send(_writeBuffer);
    if (sent.count < 0) {
        _callback.onError(Format("[Socket Error]: send(errno = {0})", sent.errorCode));
        return kSendFailed;
    }
    _writeBuffer.erase(_writeBuffer.begin(), _writeBuffer.begin() + sent.count);
    if (sent.count > 0 && !_writeBuffer.empty()) {
        Log::Debug("[Socket Log]: _writeBuffer剩下的資料長度: {0}", _writeBuffer.size());
    }
    return sent.count;
}

}  // namespace kavrix
