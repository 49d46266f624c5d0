// Takes the agent's connection events, and hands each packet to the handler of its protocol type. Property updates and
// passed information, unless they have such a handler, are decoded here and go to the handlers of their keys.
// Receivers are shared between their maker and the agent.
#pragma once

#include <functional>
#include <string>

#include "net/flash_response.h"
#include "net/handler_table.h"

namespace kavrix {

using ResponseFun = std::function<void(std::uint32_t recvType, FlashResponseBase& prt)>;
using Up1CallbackFunc = std::function<void(std::uint32_t objectID, int val)>;
using Up2CallbackFunc = std::function<void(std::uint32_t objectID, int val1, int val2)>;
using C2CCallbackFunc = std::function<void(std::uint32_t SendID, FlashResponseBase& prt)>;

class NetReceiverBase : public Object {
public:
    // Whether the request that waited for a reconnection may go out now.
    virtual bool IsLoginMap() { return false; }
    virtual void OnSvrConnectSuccess();
    virtual void OnSvrConnectClose(bool isClientDrive);
    virtual void OnSvrConnectError(const std::string& errorMsg);
    // Whether a request that is sent while the connection is down shall wait for it.
    virtual bool OnReConnect();
    virtual void OnReConnectFail();
    virtual void ShowMessage(const std::string& sAddMessage);

    void OnSvrNetEvent(std::uint32_t recvType, FlashResponseBase& prt);

    void SetNetCallbackFunc(std::uint32_t recvType, ResponseFun handler);
    void SetNetUp1CallbackFunc(std::uint32_t key, Up1CallbackFunc handler);
    void SetNetUp2CallbackFunc(std::uint32_t key, Up2CallbackFunc handler);
    void SetNet2C2CallbackFunc(std::uint32_t C2CPass, C2CCallbackFunc handler);
    // Forgets the handlers of protocol types only.
    void ClearNetCallbackFunc() { _responseFunc.Clear(); }
    // Forgets every handler; nothing is dispatched from then on.
    void OnDestroy();

    static void Describe(Type<NetReceiverBase>& type);

protected:
    // The place to register handlers. A subclass that overrides it calls it from its own constructor.
    virtual void OnInit() {}

private:
    void DispatchUpdates(FlashResponseBase& prt, bool twoValues);
    void DispatchPassInfo(FlashResponseBase& prt);

    HandlerTable<ResponseFun> _responseFunc;
    HandlerTable<Up1CallbackFunc> _receiveUp1Function;
    HandlerTable<Up2CallbackFunc> _receiveUp2Function;
    HandlerTable<C2CCallbackFunc> _receiveC2CFunction;
    bool _destroyed = false;
};

}  // namespace kavrix
