// A process whose behaviour is the Lua module named after its id. For the scripts the class is also the home of the
// application's services, which app/services adds to its description.
#pragma once

#include "app/lua/util.h"
#include "app/process/base_proc.h"

namespace kavrix {

// What a Lua process reports to its script but cannot know on this floor. The shell fills it.
struct LuaProcessProbes {
    std::function<std::string()> GetNetworkType;
    std::function<float()> fCurFps;
};

class BaseProcLua : public CBaseProc {
public:
    static constexpr int RequestPlayerInfos = 98;
    static constexpr int RequestPlayerInfos_Reply = 99;
    static constexpr int ORVO_NETWORK_NONE = 0;
    static constexpr int ORVO_NETWORK_3G = 1;
    static constexpr int ORVO_NETWORK_4G = 2;
    static constexpr int ORVO_NETWORK_WIFI = 3;

    // Makes a process, which is `Instance` from then on.
    static std::shared_ptr<BaseProcLua> New(EProcID id);
    // The last one made, even when it has been left or could not be bound; null before the first.
    static std::shared_ptr<BaseProcLua> Instance();

    // Binds the process to its module. A script error is logged and counts as a failure.
    bool CreateLuaProc();

    // Calls a function of this process's module, or of "ProcessBase", with the process's Lua object first.
    template <class... Arguments>
    Results CallModule(std::string_view func, const Arguments&... arguments) const {
        return Util::CallMethod2(_module, func, _LuaClass, arguments...);
    }
    template <class... Arguments>
    Results CallProcessBase(std::string_view func, const Arguments&... arguments) const {
        return Util::CallMethod("ProcessBase", func, _LuaClass, arguments...);
    }
    // CallProcessBase on `Instance`; an event that comes before any Lua process is dropped.
    template <class... Arguments>
    static Results Forward(std::string_view event, const Arguments&... arguments) {
        const auto process = Instance();
        return process ? process->CallProcessBase(event, arguments...) : Results();
    }
    // The one event that comes without the process's Lua object.
    static void AppsFlyerADSourceChecking() { Util::CallMethod("ProcessBase", "AppsFlyerADSourceChecking"); }

    const Value& LuaClass() const { return _LuaClass; }

    void OnApplicationQuit() override { CallModule("OnApplicationQuit"); }
    void on_ApplicationPause(bool pauseStatus) { CallModule("on_ApplicationPause", pauseStatus); }
    void on_ApplicationFocus(bool hasFocus) { CallModule("on_ApplicationFocus", hasFocus); }

    static void Describe(Type<BaseProcLua>& type);

    explicit BaseProcLua(EProcID id);

    int Additional_Commend_ID = -1;  // the scripts' own

private:
    static constexpr float ORVO_NETWORK_CHECK_TIME = 10;

    bool V_Enter(const ArgList& args) override { return Util::IsYes(CallModule("V_Enter", args)); }
    bool V_Leave() override { return Util::IsYes(CallModule("V_Leave")); }
    void V_Update(float dTime) override;
    void V_FixedUpdate() override { CallModule("V_FixedUpdate"); }
    void V_LateUpdate() override { CallModule("V_LateUpdate"); }
    void V_UpdateRender(float dTime) override { CallModule("V_UpdateRender", dTime); }
    void V_OnGUI() override { CallModule("V_OnGUI"); }
    void V_Destroy() override;

    void PollNetworkType();
    void ReleaseWhenUnreachable();

    std::string _module;
    Value _LuaClass;
    bool _destroyed = false;
    std::string sNetworkType;
    int iNetworkType = ORVO_NETWORK_NONE;
    float fNextCheckNetworkTime = ORVO_NETWORK_CHECK_TIME;
    int iTouchCount = 0;
};

}  // namespace kavrix
