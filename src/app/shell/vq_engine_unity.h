// The engine hub: the one component through which the engine drives the application. It runs the start-up, hands every
// frame to the process manager, and owns the scene switcher and the Lua host. Main is its only subclass.
#pragma once

#include <memory>
#include <string>

#include "app/shell/fixed_step_callbacks.h"
#include "app/shell/screen_fit.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class ConfigGeneral;
class LuaManager;
class SceneMgrNewVer;

class VQEngineUnity : public Behaviour {
public:
    // Each is null until the start-up has made it.
    static Handle<VQEngineUnity> Engine();
    static std::shared_ptr<SceneMgrNewVer> sceneMgr();
    static Handle<LuaManager> LuaMgr();

    // Replaces the Lua machine by a new one and runs the start-up scripts. A script error is thrown.
    void StartLuaScriptMgr();

    void FuRegCb(const std::string& name, CB_FixedUpdate callback) { _fixUpMaps.Add(name, std::move(callback)); }
    void FuUnRegCb(const std::string& name) { _fixUpMaps.Remove(name); }
    bool FuContain(const std::string& name) const { return _fixUpMaps.Contains(name); }

    // These only check that the scripts' profiling samples are balanced.
    static void BeginSample(std::string_view name);
    static void EndSample();
    static void CheckSample();

    static void Describe(Type<VQEngineUnity>& type);

protected:
    void Awake() override;

    virtual void on_Start() = 0;
    virtual void on_Update() = 0;
    virtual void on_ApplicationPause(bool paused) = 0;
    virtual void on_ApplicationFocus(bool hasFocus) = 0;

private:
    void Start() final;
    void FixedUpdate() final;
    void Update() final;
    void LateUpdate() final;
    void OnGUI() final;
    void OnApplicationPause(bool paused) final { on_ApplicationPause(paused); }
    void OnApplicationFocus(bool focused) final { on_ApplicationFocus(focused); }
    void OnApplicationQuit() final;

    std::string ConfigAssetPath = "conf/general_config";
    bool IsLoadGuiFromBundle = true;  // only an editor could do without bundles
    std::shared_ptr<SceneMgrNewVer> _sceneMgr;
    Handle<LuaManager> _LuaMgr;
    FixedStepCallbacks _fixUpMaps;
};

}  // namespace kavrix
