/*
 * Carries the connection from the request to connect, through the key packet, to its close and any
 * reconnection. Connect and Send only schedule routines; Update steps these, then runs the socket
 * or, when there is none, the automatic reconnection. The socket's events arrive in the on...
 * methods, which pass them to the receiver. A handler may disconnect or replace the receiver in
 * the middle of a call, so the methods work on local shared copies of both.
 */
#include "net/net_agent.h"

#include "core/log.h"
#include "core/vq_debug.h"
#include "engine/base/scope_exit.h"
#include "engine/reflect/type.h"
#include "net/flash_request.h"
#include "net/net_agent_exception.h"
#include "net/net_receiver_lua.h"
#include "net/net_socket.h"

namespace kavrix {

namespace {

using NexorUtil::Log;

constexpr double kSecondsBeforeFirstReconnection = 1;
// Counted since the last SetAutoConnect; a connection that succeeds does not reset the count.
constexpr int kMostReconnections = 21;

// Takes the routine by value, so that it lives in this coroutine's frame during the wait.
Routine InTheNextTick(Routine routine) {
    co_await NextFrame();
    co_await std::move(routine);
}

}  // namespace

// A handler that fails must not leave the agent halfway through an event, nor one that clears the receiver free it.
template <class Call>
void NetAgent::TellReceiver(const char* place, Call call) {
    if (const auto receiver = _callbackNetReceiver) Guarded(place, [&] { call(*receiver); });
}

// The answer is also false when there is no receiver or when the question fails. SendRoutine then
// drops the request or goes on waiting.
bool NetAgent::AskReceiver(const char* place, bool (NetReceiverBase::*question)()) {
    bool answer = false;
    TellReceiver(place, [&](NetReceiverBase& receiver) { answer = (receiver.*question)(); });
    return answer;
}

void NetAgent::SetCbNetReceiverLua(std::string sLuaClass, const Value& NetReceiverObj) {
    NetReceiverLua& receiver = NetReceiverLua::Instance();
    Instance().SetCbNetReceiver(SharedFrom(receiver));
    receiver.SetLuaClass(std::move(sLuaClass));
    receiver.SetLuaClassObj(NetReceiverObj);
    // Last, when the receiver is installed and has its class and object.
    receiver.CallInit();
}

void NetAgent::ClearNetReceiver(const NetReceiverBase* receiver) {
    // A mismatch is only logged; the installed receiver is removed all the same.
    if (_callbackNetReceiver && _callbackNetReceiver.get() != receiver) {
        Log::Warn("[ClearNetReceiver] Receiver Not Match");
    }
    _callbackNetReceiver = nullptr;
}

// The worker would start what a handler asks for in the tick that is under way, and a handler that answers each failure
// with another attempt would then hold the frame for ever.
void NetAgent::Schedule(Routine routine) {
    _coroutineWorker.Run(_coroutineWorker.ticking() ? InTheNextTick(std::move(routine)) : std::move(routine));
}

void NetAgent::Update() {
    // Before the socket is looked up, so that one created by a connect in this step also runs in
    // it.
    _coroutineWorker.Update();
    // The copy keeps the socket alive through Run, during which onClose or Disconnect may clear
    // the field.
    if (const auto socket = _netSocket) {
        socket->Run();
    } else {
        StepAutoReConnect();
    }
}

bool NetAgent::Connect(const std::string& host, int port, Request first_Pkt) {
    if (_netSocket) {
        EngineLog::Info("connecting!");
        return false;
    }
    _connectHost = host;
    _connectPort = port;
    // True means scheduled, not connected. The socket does not exist until the routine runs, so a
    // second Connect before that is accepted too, and the routine has to test again.
    Schedule(ConnectRoutine(host, port, std::move(first_Pkt)));
    return true;
}

Routine NetAgent::ConnectRoutine(std::string host, int port, Request firstPacket) {
    if (_netSocket) {
        VQDebug::Log("connecting!");
        co_return;
    }
    // Belongs to the previous connection; left true, it would let requests out before the new key
    // packet.
    _isFirstPacketReceived = false;
    _firstPacket = std::move(firstPacket);
    VQDebug::LogFormat("[NetAgent Log]: Connect to port {0}", port);

    // Stored before the start, so that a Disconnect from a handler during the start finds it.
    const auto socket = _netSocket = std::make_shared<NetSocket>(*this);
    socket->SetEnCrypt(std::make_unique<Crypt2>());
    socket->SetDeCrypt(std::make_unique<Crypt1>());
    if (socket->FlashSocket_Connect_Start(host, port)) co_return;

    const NetAgentException failure(NetAgentExceptionNo::CONNECT_FAIL, host, port);
    TellReceiver("OnSvrConnectError", [&](auto& receiver) { receiver.OnSvrConnectError(failure.Message()); });
    // From here on Update steps the automatic reconnection again.
    _netSocket = nullptr;
}

void NetAgent::Disconnect(bool isClientDrive) {
    VQDebug::LogFormat("[NetAgent Log]: Disconnect({0})", isClientDrive);
    const auto socket = _netSocket;
    if (!socket) return;
    // Set before the socket closes, so that an onClose raised by the closing reports the right
    // side to the receiver.
    _isClientDriveDisconnect = isClientDrive;
    VQDebug::Log("[NetAgent Log]: Socket.close()");
    socket->Disconnect(isClientDrive ? DisconnectReason::ClientDriven : DisconnectReason::NotClientDriven);
    _netSocket = nullptr;
}

bool NetAgent::IsConnected() { return IsSocketConnected() && _isFirstPacketReceived; }

bool NetAgent::IsSocketConnected() {
    const auto socket = _netSocket;
    return socket && socket->IsConnected();
}

void NetAgent::Send(Request request) {
    if (!request) return Log::Error("[NetAgent] : the request to send is null.");
    // The request is completed when its routine runs, not here, so fields added in between still
    // go out.
    Schedule(SendRoutine(std::move(request)));
}

Routine NetAgent::SendRoutine(Request request) {
    if (!IsSocketConnected()) {
        // One request at a time may wait. While it does, others are dropped without asking the
        // receiver.
        if (_reconnect || !AskReceiver("OnReConnect", &NetReceiverBase::OnReConnect)) co_return;
        _reconnect = true;
        const ScopeExit stopWaiting([this] { _reconnect = false; });  // also when this routine is dropped
        while (!IsSocketConnected()) co_await NextFrame();
        while (!AskReceiver("IsLoginMap", &NetReceiverBase::IsLoginMap)) co_await NextFrame();
    }
    // The view points into the request, which this routine's own pointer keeps alive. A request
    // sent again yields the same bytes, since its table is appended once.
    const ByteView bytes = request->getPacketData().getSendBytesArray();
    const auto socket = _netSocket;
    // Tested again because the receiver may have disconnected while it was asked. The first packet
    // is recognised by identity, not by content.
    if (socket && (_isFirstPacketReceived || request == _firstPacket)) socket->Write(bytes);
}

void NetAgent::SetAutoConnect(bool automatic, AutoReConnectFialDelegate callback) {
    _autoReConnect = automatic;
    _autoReConnectCount = 0;
    _onAutoReConnectFial = std::move(callback);
}

void NetAgent::StepAutoReConnect() {
    // Without a first packet there is no connection to repeat.
    if (!_autoReConnect || !_firstPacket) return;
    // Started once in the agent's life: after the first second, every frame without a socket makes an attempt.
    if (!_autoReConnectTime) _autoReConnectTime.emplace().Start(kSecondsBeforeFirstReconnection);

    if (_autoReConnectCount >= kMostReconnections) {
        // Switched off before the callback, so that a SetAutoConnect(true) made in it stays in
        // force. The callback is copied because that call replaces the field while it runs.
        _autoReConnect = false;
        VQDebug::Log("AutoReConnect Fial!");
        if (const auto giveUp = _onAutoReConnectFial) giveUp();
    } else if (_autoReConnectTime->IsTimeUp()) {
        ++_autoReConnectCount;
        VQDebug::LogFormat("AutoReConnect to server {0}:{1} ... {2}", _connectHost, _connectPort, _autoReConnectCount);
        // Connect assigns the host to itself here, which leaves a std::string unchanged.
        Connect(_connectHost, _connectPort, _firstPacket);
    }
}

void NetAgent::Destory() { Destroy(this); }

void NetAgent::onFirstPacket() {
    // Must precede the receiver's call, in which IsConnected should already be true.
    _isFirstPacketReceived = true;
    if (!_firstPacket) {
        Log::Error("[NetAgent] : firt pkt data is null.");
        Disconnect(false);
        return;
    }
    Send(_firstPacket);  // ahead of whatever the receiver sends
    if (!_callbackNetReceiver) return;
    TellReceiver("OnSvrConnectSuccess", [](auto& receiver) { receiver.OnSvrConnectSuccess(); });
    _isClientDriveDisconnect = false;
}

void NetAgent::onClose() {
    VQDebug::Log("[NetAgent] : onClose.");
    TellReceiver("OnSvrConnectClose", [this](auto& receiver) { receiver.OnSvrConnectClose(_isClientDriveDisconnect); });
    // A client's Disconnect is already closing the socket, so this serves the other closes. If the
    // handler has disconnected meanwhile, the call finds no socket and returns.
    if (!_isClientDriveDisconnect) Disconnect(false);
    _isClientDriveDisconnect = false;
    _netSocket = nullptr;
}

void NetAgent::onError(const std::string& errMsg) {
    Log::Debug("[NetAgent] : err message ({0})", errMsg);
    TellReceiver("OnSvrConnectError", [&](auto& receiver) { receiver.OnSvrConnectError(errMsg); });
    // The socket stays; an onClose that follows counts as not driven by the client.
    _isClientDriveDisconnect = false;
}

// Without a receiver the packet is dropped.
void NetAgent::onData(FlashResponseBase& r) {
    TellReceiver("OnSvrNetEvent", [&](auto& receiver) { receiver.OnSvrNetEvent(r.prt(), r); });
}

void NetAgent::Describe(Type<NetAgent>& type) {
    type.Extends<Behaviour>()
        .StaticProperty("Instance", &NetAgent::Instance)
        .Static("Touch", &NetAgent::Touch)
        .Static("GetNetVersion", &NetAgent::GetNetVersion)
        .Static("SetCbNetReceiverLua", &NetAgent::SetCbNetReceiverLua)
        .Method("SetCbNetReceiver", &NetAgent::SetCbNetReceiver)
        .Method("ClearNetReceiver", &NetAgent::ClearNetReceiver)
        .Method("Connect", &NetAgent::Connect)
        .Method("Disconnect", &NetAgent::Disconnect)
        .Method("ClearCoroutineWorker", &NetAgent::ClearCoroutineWorker)
        .Method("Send", &NetAgent::Send)
        .Method("IsConnected", &NetAgent::IsConnected)
        .Method("onConnected", &NetAgent::onConnected)
        .Method("onFirstPacket", &NetAgent::onFirstPacket)
        .Method("onClose", &NetAgent::onClose)
        .Method("onError", &NetAgent::onError)
        .Method("onData", &NetAgent::onData)
        .Method("SetAutoConnect", &NetAgent::SetAutoConnect)
        .Method("Destory", &NetAgent::Destory);
}

}  // namespace kavrix
