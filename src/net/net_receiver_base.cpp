/*
 * Routes packets through four handler tables, one by protocol type and three by the keys found
 * inside a packet. The type table is asked first, so a handler there replaces the decoding done
 * here. The decoders read fields strictly in wire order, and a handler for passed information goes
 * on reading where they stopped. OnDestroy may come from within a handler, which is why the flag
 * it sets is tested both on entry and between updates. The connection events only log, leaving the
 * reaction to subclasses.
 */
#include "net/net_receiver_base.h"

#include "core/log.h"
#include "engine/reflect/type.h"
#include "net/protocol.h"

namespace kavrix {

using NexorUtil::Log;

void NetReceiverBase::OnSvrConnectSuccess() { Log::Debug("NetReceiverBase::OnSvrConnectSuccess"); }

void NetReceiverBase::OnSvrConnectClose(bool isClientDrive) {
    Log::Debug("NetReceiverBase::OnSvrConnectClose isClientDrive ={0}", isClientDrive);
}

void NetReceiverBase::OnSvrConnectError(const std::string& errorMsg) {
    Log::Debug("NetReceiverBase::OnSvrConnectError errorMsg ={0}", errorMsg);
}

bool NetReceiverBase::OnReConnect() {
    Log::Debug("NetReceiverBase::OnReConnect");
    // By default a request sent while the connection is down is not held back for a reconnection.
    return false;
}

void NetReceiverBase::OnReConnectFail() { Log::Debug("NetReceiverBase::OnReConnectFail"); }

void NetReceiverBase::ShowMessage(const std::string& sAddMessage) {
    Log::Debug("NetReceiverBase::ShowMessage {0}", sAddMessage);
}

void NetReceiverBase::OnSvrNetEvent(std::uint32_t recvType, FlashResponseBase& prt) {
    if (_destroyed) return;
    if (const auto handler = _responseFunc.Find(recvType)) return (*handler)(recvType, prt);

    // A registered handler gets the response with its read position untouched; the decoders below
    // start from a reset one.
    prt.ResetReadPos();
    switch (recvType) {
        case Protocol::PRT_UPDATEDATA: return DispatchUpdates(prt, false);
        case Protocol::PRT_UPDATEDATA2: return DispatchUpdates(prt, true);
        case Protocol::PRT_PASSINFO_C2C: return DispatchPassInfo(prt);
        default: return WarnOfMissingHandler(recvType);
    }
}

// The layout is an object id, a count byte, and then for each update a key byte with one or two
// integers. Object 7 with count 2 and the pairs (3, 100) and (4, 50) calls handler 3 with (7, 100)
// and handler 4 with (7, 50). A count of zero calls nothing.
void NetReceiverBase::DispatchUpdates(FlashResponseBase& prt, bool twoValues) {
    const std::uint32_t objectID = prt.ReadUint();
    for (int left = prt.ReadByte(); left > 0 && !_destroyed; --left) {
        const auto key = static_cast<std::uint32_t>(prt.ReadByte());
        // The first value is read in its own statement because C++ does not fix the order in which
        // arguments are evaluated. Both values are read before the handler is looked up, so the
        // next update starts at the right place whatever the table holds.
        const int value = prt.ReadInt();
        if (twoValues) {
            _receiveUp2Function.Call(key, objectID, value, prt.ReadInt());
        } else {
            _receiveUp1Function.Call(key, objectID, value);
        }
    }
}

void NetReceiverBase::DispatchPassInfo(FlashResponseBase& prt) {
    const std::uint32_t sender = prt.ReadUint();
    const std::uint32_t passKey = prt.ReadUint();
    // The table is searched by the pass key, but the handler is given the sender, and reads the
    // rest of the response itself.
    _receiveC2CFunction.Call(passKey, sender, prt);
}

void NetReceiverBase::SetNetCallbackFunc(std::uint32_t recvType, ResponseFun handler) {
    _responseFunc.Add(recvType, std::move(handler));
}

void NetReceiverBase::SetNetUp1CallbackFunc(std::uint32_t key, Up1CallbackFunc handler) {
    _receiveUp1Function.Add(key, std::move(handler));
}

void NetReceiverBase::SetNetUp2CallbackFunc(std::uint32_t key, Up2CallbackFunc handler) {
    _receiveUp2Function.Add(key, std::move(handler));
}

void NetReceiverBase::SetNet2C2CallbackFunc(std::uint32_t C2CPass, C2CCallbackFunc handler) {
    _receiveC2CFunction.Add(C2CPass, std::move(handler));
}

void NetReceiverBase::OnDestroy() {
    // Nothing sets this back to false, so handlers registered later are not reached by
    // OnSvrNetEvent either.
    _destroyed = true;
    _responseFunc.Clear();
    _receiveUp1Function.Clear();
    _receiveUp2Function.Clear();
    _receiveC2CFunction.Clear();
}

void NetReceiverBase::Describe(Type<NetReceiverBase>& type) {
    type.Extends<Object>()
        .Constructor<>()
        .Method("IsLoginMap", &NetReceiverBase::IsLoginMap)
        .Method("OnSvrConnectSuccess", &NetReceiverBase::OnSvrConnectSuccess)
        .Method("OnSvrConnectClose", &NetReceiverBase::OnSvrConnectClose)
        .Method("OnSvrConnectError", &NetReceiverBase::OnSvrConnectError)
        .Method("OnReConnect", &NetReceiverBase::OnReConnect)
        .Method("OnReConnectFail", &NetReceiverBase::OnReConnectFail)
        .Method("ShowMessage", &NetReceiverBase::ShowMessage)
        .Method("OnSvrNetEvent", &NetReceiverBase::OnSvrNetEvent)
        .Method("SetNetCallbackFunc", &NetReceiverBase::SetNetCallbackFunc)
        .Method("ClearNetCallbackFunc", &NetReceiverBase::ClearNetCallbackFunc)
        .Method("SetNetUp1CallbackFunc", &NetReceiverBase::SetNetUp1CallbackFunc)
        .Method("SetNetUp2CallbackFunc", &NetReceiverBase::SetNetUp2CallbackFunc)
        .Method("SetNet2C2CallbackFunc", &NetReceiverBase::SetNet2C2CallbackFunc)
        .Method("OnDestroy", &NetReceiverBase::OnDestroy);
}

}  // namespace kavrix
