/*
 * Runs a process through its Lua module: CreateLuaProc fetches the module's object, and the hooks
 * then pass that object to the script function of the same name. V_Update also reports touch
 * count, network type and frame rate. New records the latest process for the current run, and the
 * Lua object is held until the process is both destroyed and replaced.
 */
#include "app/process/base_proc_lua.h"

#include "engine/base/engine_log.h"
#include "engine/base/frame_time.h"
#include "engine/base/scope_exit.h"
#include "engine/device/input.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

struct LastLuaProcess {
    std::shared_ptr<BaseProcLua> _instance;
};

// Text that matches none of the three names counts as no network.
int NetworkTypeNumber(std::string_view text) {
    if (text == "3g") return BaseProcLua::ORVO_NETWORK_3G;
    if (text == "4g") return BaseProcLua::ORVO_NETWORK_4G;
    return text == "wifi" ? BaseProcLua::ORVO_NETWORK_WIFI : BaseProcLua::ORVO_NETWORK_NONE;
}

}  // namespace

BaseProcLua::BaseProcLua(EProcID id) : CBaseProc(id), _module(EnumName(id)) {}

std::shared_ptr<BaseProcLua> BaseProcLua::New(EProcID id) {
    const auto process = std::make_shared<BaseProcLua>(id);
    // The new process is stored before the former one is asked to release, because
    // ReleaseWhenUnreachable compares itself with Instance.
    if (const auto former = std::exchange(PerRun<LastLuaProcess>()._instance, process))
        former->ReleaseWhenUnreachable();
    return process;
}

std::shared_ptr<BaseProcLua> BaseProcLua::Instance() { return PerRun<LastLuaProcess>()._instance; }

bool BaseProcLua::CreateLuaProc() {
    const bool completed = Guarded("CreateLuaProc", [this] {
        // Must be stored before the next call, since CallProcessBase passes _LuaClass as the first
        // argument.
        _LuaClass = Util::CallMethod(_module, "Instance")[0];
        if (!_LuaClass.IsNil()) CallProcessBase("SetProcessC", *this);
    });
    return completed && !_LuaClass.IsNil();
}

void BaseProcLua::V_Update(float dTime) {
    CallModule("V_Update", dTime);
    // The deadline starts at 10 and moves with each poll: after a poll at 10.5 the next comes once
    // the time is past 20.5.
    if (fNextCheckNetworkTime < Time::time()) PollNetworkType();
    // The exchange stores the new count and yields the old one, so the script is called only on a
    // change: going from 0 to 2 touches sends 2 once.
    if (std::exchange(iTouchCount, Input::touchCount()) != Input::touchCount())
        CallModule("V_UpdateTouchState", iTouchCount);
    const auto& fCurFps = PerRun<LuaProcessProbes>().fCurFps;
    CallModule("V_UpdateCurFps", fCurFps ? fCurFps() : 0.0f);
}

void BaseProcLua::PollNetworkType() {
    fNextCheckNetworkTime = Time::time() + ORVO_NETWORK_CHECK_TIME;
    const auto& GetNetworkType = PerRun<LuaProcessProbes>().GetNetworkType;
    const std::string text = GetNetworkType ? GetNetworkType() : "";
    // Remembers the new text and stops if it equals the last one, so the script hears of changes
    // only.
    if (std::exchange(sNetworkType, text) == text) return;
    iNetworkType = NetworkTypeNumber(text);
    CallModule("V_UpdateOrvoNetWorkType", iNetworkType);
}

void BaseProcLua::V_Destroy() {
    _destroyed = true;
    // Runs after the script call, which still needs the Lua object, and also when that call
    // throws.
    const ScopeExit release([this] { ReleaseWhenUnreachable(); });
    CallModule("V_Destroy");
}

// The Lua object keeps this process and this process keeps it, so one side must let go. Events reach `Instance` even
// after its end, hence the wait for a successor.
void BaseProcLua::ReleaseWhenUnreachable() {
    // Both New and V_Destroy lead here, and whichever comes second finds both conditions met and
    // drops the Lua object.
    if (_destroyed && Instance().get() != this) _LuaClass = {};
}

void BaseProcLua::Describe(Type<BaseProcLua>& type) {
    type.Extends<CBaseProc>()
        .Static("New", &New)
        .StaticProperty("Instance", &Instance)
        .Field("Additional_Commend_ID", &BaseProcLua::Additional_Commend_ID, Script)
        .Method("CreateLuaProc", &BaseProcLua::CreateLuaProc)
        .Constant("RequestPlayerInfos", RequestPlayerInfos)
        .Constant("RequestPlayerInfos_Reply", RequestPlayerInfos_Reply)
        .Constant("ORVO_NETWORK_NONE", ORVO_NETWORK_NONE)
        .Constant("ORVO_NETWORK_3G", ORVO_NETWORK_3G)
        .Constant("ORVO_NETWORK_4G", ORVO_NETWORK_4G)
        .Constant("ORVO_NETWORK_WIFI", ORVO_NETWORK_WIFI);
}

}  // namespace kavrix
