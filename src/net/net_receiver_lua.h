// The receiver that the scripts install: it forwards every event and every registered protocol type to a function of
// their network module, with their receiver object first. The run owns the instance.
#pragma once

#include "net/net_receiver_base.h"

namespace kavrix {

class NetReceiverLua : public NetReceiverBase {
public:
    NetReceiverLua() { NetReceiverLua::OnInit(); }

    static NetReceiverLua& Instance();

    const std::string& LuaClass() const { return _LuaClass; }
    void SetLuaClass(std::string module) { _LuaClass = std::move(module); }
    const Value& LuaClassObj() const { return _LuaClassObj; }
    void SetLuaClassObj(Value object) { _LuaClassObj = std::move(object); }

    // Forgets the registered protocol types, and has the module's "OnInit" register them anew.
    void CallInit();
    // `cbFun` names a function of the module.
    static void SetNetCallbackFuncLua(std::uint32_t recvType, std::string cbFun);
    static void OnNetCallbackFunc(std::uint32_t recvType, FlashResponseBase& prt);

    // Sends the game back to its launch process, for when automatic reconnection has given up.
    void AutoConnectFail();

    bool IsLoginMap() override;
    void OnSvrConnectSuccess() override;
    void OnSvrConnectClose(bool isClientDrive) override;
    void OnSvrConnectError(const std::string& errorMsg) override;
    bool OnReConnect() override;

    static void Describe(Type<NetReceiverLua>& type);

protected:
    void OnInit() override;

private:
    template <class... Arguments>
    Results CallModule(std::string_view function, const Arguments&... arguments) const;

    std::string _LuaClass;
    Value _LuaClassObj;
};

}  // namespace kavrix
