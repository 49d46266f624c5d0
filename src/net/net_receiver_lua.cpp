/*
 * Passes connection events and packets on to script functions that are found by name.
 * SetNetCallbackFuncLua stores a function name under its protocol type and registers the same
 * static handler for each type; that handler looks the name up again when a packet comes. The
 * names are kept per run, beside the shared instance, because a static handler has no receiver of
 * its own. LuaClass has to be set before CallInit, since no script function is called without a
 * module name.
 */
#include "net/net_receiver_lua.h"

#include "app/lua/util.h"
#include "app/process/proc_manager.h"
#include "engine/reflect/type.h"

namespace kavrix {

namespace {

struct LuaReceiverState {
    std::shared_ptr<NetReceiverLua> instance;
    std::unordered_map<std::uint32_t, std::string> CallBackMapping;
};

}  // namespace

// Without a module name the call is skipped and the results are empty. The constructor depends on
// this, as it runs OnInit before LuaClass can be set.
template <class... Arguments>
Results NetReceiverLua::CallModule(std::string_view function, const Arguments&... arguments) const {
    // No copy of the names: they are read only until the function starts, which may then replace them.
    return _LuaClass.empty() ? Results() : Util::CallMethod(_LuaClass, function, arguments...);
}

NetReceiverLua& NetReceiverLua::Instance() {
    auto& instance = PerRun<LuaReceiverState>().instance;
    // The constructor clears the names but calls no script, so nothing can ask for the instance
    // again while it is still being made.
    if (!instance) instance = std::make_shared<NetReceiverLua>();
    return *instance;
}

void NetReceiverLua::CallInit() {
    // The handlers are dropped here and their names in OnInit, so both halves of a registration go
    // before the module registers again. Handlers of update and pass keys stay.
    ClearNetCallbackFunc();
    OnInit();
}

void NetReceiverLua::OnInit() {
    PerRun<LuaReceiverState>().CallBackMapping.clear();
    CallModule("OnInit");
}

void NetReceiverLua::SetNetCallbackFuncLua(std::uint32_t recvType, std::string cbFun) {
    NetReceiverLua& receiver = Instance();  // first, since making it empties the names
    PerRun<LuaReceiverState>().CallBackMapping[recvType] = std::move(cbFun);
    receiver.SetNetCallbackFunc(recvType, OnNetCallbackFunc);
}

void NetReceiverLua::OnNetCallbackFunc(std::uint32_t recvType, FlashResponseBase& prt) {
    const NetReceiverLua& receiver = Instance();
    const auto& names = PerRun<LuaReceiverState>().CallBackMapping;
    const auto found = names.find(recvType);
    // A handler can outlast its name, because making another receiver clears the shared names.
    // Such a packet is dropped, and the base class does not decode it either, since it did find a
    // handler.
    if (found == names.end()) return;
    receiver.CallModule(found->second, receiver._LuaClassObj, prt);
}

void NetReceiverLua::AutoConnectFail() {
    if (const auto manager = GameProcMgr::Instance()) manager->SwitchProc(EProcID::ProcessLunchGame, false);
}

bool NetReceiverLua::IsLoginMap() { return Util::IsYes(CallModule("IsLoginMap", _LuaClassObj)); }

void NetReceiverLua::OnSvrConnectSuccess() { CallModule("OnSvrConnectSuccess", _LuaClassObj); }

void NetReceiverLua::OnSvrConnectClose(bool isClientDrive) {
    CallModule("OnSvrConnectClose", _LuaClassObj, isClientDrive);
}

void NetReceiverLua::OnSvrConnectError(const std::string& errorMsg) {
    // The base logs the message first, so it is in the log even if the script function fails.
    NetReceiverBase::OnSvrConnectError(errorMsg);
    CallModule("OnSvrConnectError", _LuaClassObj, errorMsg);
}

bool NetReceiverLua::OnReConnect() { return Util::IsYes(CallModule("OnReConnect", _LuaClassObj)); }

void NetReceiverLua::Describe(Type<NetReceiverLua>& type) {
    type.Extends<NetReceiverBase>()
        .Constructor<>()
        .StaticProperty("Instance", &NetReceiverLua::Instance)
        .Property("LuaClass", &NetReceiverLua::LuaClass, &NetReceiverLua::SetLuaClass)
        .Property("LuaClassObj", &NetReceiverLua::LuaClassObj, &NetReceiverLua::SetLuaClassObj)
        .Method("CallInit", &NetReceiverLua::CallInit)
        .Static("SetNetCallbackFuncLua", &NetReceiverLua::SetNetCallbackFuncLua)
        .Static("OnNetCallbackFunc", &NetReceiverLua::OnNetCallbackFunc)
        .Method("AutoConnectFail", &NetReceiverLua::AutoConnectFail);
}

}  // namespace kavrix
