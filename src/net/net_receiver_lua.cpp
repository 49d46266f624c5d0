#include "net/net_receiver_lua.h"

#include "app/lua/util.h"
#include "app/process/proc_manager.h"
#include "engine/reflect/type.h"

namespace kavrix {

namespace {

struct LuaReceiverState {
    std::shared_ptr<NetReceiverLua> instance;
    // The function names are shared for the same reason as the module's.
    std::unordered_map<std::uint32_t, std::shared_ptr<const std::string>> CallBackMapping;
};

}  // namespace

template <class... Arguments>
Results NetReceiverLua::CallModule(std::string_view function, const Arguments&... arguments) const {
    const auto module = _LuaClass;
    return module->empty() ? Results() : Util::CallMethod(*module, function, arguments...);
}

NetReceiverLua& NetReceiverLua::Instance() {
    auto& instance = PerRun<LuaReceiverState>().instance;
    if (!instance) instance = std::make_shared<NetReceiverLua>();
    return *instance;
}

void NetReceiverLua::CallInit() {
    ClearNetCallbackFunc();
    OnInit();
}

void NetReceiverLua::OnInit() {
    PerRun<LuaReceiverState>().CallBackMapping.clear();
    CallModule("OnInit");
}

void NetReceiverLua::SetNetCallbackFuncLua(std::uint32_t recvType, std::string cbFun) {
    NetReceiverLua& receiver = Instance();  // first, since making it empties the names
    PerRun<LuaReceiverState>().CallBackMapping[recvType] = std::make_shared<const std::string>(std::move(cbFun));
    receiver.SetNetCallbackFunc(recvType, OnNetCallbackFunc);
}

void NetReceiverLua::OnNetCallbackFunc(std::uint32_t recvType, FlashResponseBase& prt) {
    const NetReceiverLua& receiver = Instance();
    const auto& names = PerRun<LuaReceiverState>().CallBackMapping;
    const auto found = names.find(recvType);
    if (found == names.end()) return;
    const auto function = found->second;
    receiver.CallModule(*function, receiver._LuaClassObj, prt);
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
