// One state of the game: launch, update, login and so on. The process manager owns it and calls its hooks.
#pragma once

#include "engine/reflect/value.h"

namespace kavrix {

class CProcManager;

// A member's name is also that of the native class or the Lua module. (`NULL` is spelt `None` in C++.)
enum class EProcID {
    None,
    ProcessDelay,
    ProcessLunchGame,
    ProcessUpdate,
    ProcessLoginGame,
    ProcessCreateChar,
    ProcessInGame
};

// How far the scripts have come in logging in to the game server.
enum class ConnectStep {
    None,
    StartConnect,
    ConnectServer,
    ConnectServer_OK,
    LoginAccount,
    LoginAccount_OK,
    LoadCharList,
    LoadCharList_OK,
    Idle,
};

class CBaseProc : public Object {
public:
    explicit CBaseProc(EProcID id, bool cached = false) : _eProcID(id), _bCached(cached) {}

    // An error in the hook is logged and counts as a refusal.
    bool Enter(CProcManager& mgr, const ArgList& args);
    void Leave();
    void Destroy();

    void Update(float dTime) { V_Update(dTime); }
    void FixedUpdate() { V_FixedUpdate(); }
    void LateUpdate() { V_LateUpdate(); }
    void UpdateRender(float dTime) { V_UpdateRender(dTime); }
    void OnGUI() { V_OnGUI(); }
    virtual void OnApplicationQuit() {}

    // Asks the manager for a switch; nothing happens while this process is not entered.
    void SwitchProc(EProcID id, ArgList args = nullptr);

    // Empty unless entered.
    Handle<CProcManager> procMgr() const { return _procMgr; }
    EProcID eProcID() const { return _eProcID; }
    // A cached process survives being left, and is entered again in place of a new one.
    bool bCached() const { return _bCached; }

    static void Describe(Type<CBaseProc>& type);

    ConnectStep connectStep = ConnectStep::None;

protected:
    virtual bool V_Enter([[maybe_unused]] const ArgList& args) { return true; }
    virtual bool V_Leave() { return true; }
    virtual void V_Update([[maybe_unused]] float dTime) {}
    virtual void V_FixedUpdate() {}
    virtual void V_LateUpdate() {}
    virtual void V_UpdateRender([[maybe_unused]] float dTime) {}
    virtual void V_Destroy() {}
    virtual void V_OnGUI() {}

private:
    Handle<CProcManager> _procMgr;
    EProcID _eProcID;
    bool _bCached;
};

}  // namespace kavrix
