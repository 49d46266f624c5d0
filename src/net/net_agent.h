// Owns the one connection to the game server for the whole run. Connects and sends are carried out in its next frame
// step, in the order asked for; events and packets go to the current receiver, which may call back in any handler.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/routines/coroutine_executer.h"
#include "core/singleton_base.h"
#include "core/time/vq_time_cost.h"
#include "net/net_event.h"

namespace kavrix {

class FlashRequestWithStr;
class NetReceiverBase;
class NetSocket;
class Value;

class NetAgent : public SingletonBase<NetAgent>, public INetEvent {
public:
    using AutoReConnectFialDelegate = std::function<void()>;
    using Request = std::shared_ptr<FlashRequestWithStr>;

    static constexpr int NET_VERSION = 4;
    static int GetNetVersion() { return NET_VERSION; }

    void SetCbNetReceiver(std::shared_ptr<NetReceiverBase> receiver) { _callbackNetReceiver = std::move(receiver); }
    // Installs the scripts' network module as the receiver.
    static void SetCbNetReceiverLua(std::string sLuaClass, const Value& NetReceiverObj);
    void ClearNetReceiver(const NetReceiverBase* receiver);

    // False while there is a connection already. `first_Pkt` goes out as soon as the key packet has arrived, on this
    // connection and on every reconnection.
    bool Connect(const std::string& host, int port, Request first_Pkt);
    void Disconnect(bool isClientDrive);
    // True once the key packet has arrived.
    bool IsConnected();
    // A request is dropped silently before the key packet has arrived and while the connection is down, except that
    // the receiver may let one wait for the reconnection.
    void Send(Request request);

    // `callback` is called when reconnection gives up.
    void SetAutoConnect(bool automatic, AutoReConnectFialDelegate callback);
    // Drops the connects and sends that are pending.
    void ClearCoroutineWorker() { _coroutineWorker.clear(); }
    void Destory();

    void onConnected() override {}
    void onFirstPacket() override;
    void onClose() override;
    void onError(const std::string& errMsg) override;
    void onData(FlashResponseBase& r) override;

    static void Describe(Type<NetAgent>& type);

private:
    void Update() override;
    void OnDestroy() override { _netSocket = nullptr; }

    void Schedule(Routine routine);
    Routine ConnectRoutine(std::string host, int port, Request firstPacket);
    Routine SendRoutine(Request request);
    void StepAutoReConnect();
    bool IsSocketConnected();

    template <class Call>
    void TellReceiver(const char* place, Call call);
    bool AskReceiver(const char* place, bool (NetReceiverBase::*question)());

    std::shared_ptr<NetSocket> _netSocket;
    std::shared_ptr<NetReceiverBase> _callbackNetReceiver;
    bool _isFirstPacketReceived = false;
    bool _isClientDriveDisconnect = false;

    // What a reconnection repeats.
    std::string _connectHost;
    int _connectPort = 0;
    Request _firstPacket;

    bool _autoReConnect = false;
    int _autoReConnectCount = 0;
    std::optional<VQTimeCost> _autoReConnectTime;
    AutoReConnectFialDelegate _onAutoReConnectFial;
    bool _reconnect = false;  // a request is waiting for the connection to come back

    ICS::CoroutineExecuter _coroutineWorker;  // last, since its routines use the other fields as they end
};

}  // namespace kavrix
