/*
 * Wraps the virtual hooks for entering, leaving and destroying a process, so that an error in one
 * does not stop the change of process. It also ties the process to its manager: Enter sets the
 * handle, and a refused Enter or any Leave clears it. SwitchProc works through that handle.
 */
#include "app/process/base_proc.h"

#include "app/process/proc_manager.h"
#include "core/vq_debug.h"
#include "engine/reflect/type.h"

namespace kavrix {

bool CBaseProc::Enter(CProcManager& mgr, const ArgList& args) {
    // Set before the hook runs, so that V_Enter can already reach the manager.
    _procMgr = mgr;
    // Stays false if the hook throws, which makes an error count as a refusal.
    bool entered = false;
    Guarded("V_Enter", [&] { entered = V_Enter(args); });
    if (entered) return true;
    _procMgr = nullptr;
    VQDebug::LogErrorFormat("Enter Proc error: {0}", EnumName(_eProcID));
    return false;
}

void CBaseProc::Leave() {
    bool left = false;
    Guarded("V_Leave", [&] { left = V_Leave(); });
    if (!left) VQDebug::LogErrorFormat("Leave Proc error: {0}", EnumName(_eProcID));
    // Cleared only after V_Leave, which may still need the manager, and also when leaving was
    // refused: a refusal is logged but does not keep the process entered.
    _procMgr = nullptr;
}

void CBaseProc::Destroy() {
    Guarded("V_Destroy", [&] { V_Destroy(); });
}

void CBaseProc::SwitchProc(EProcID id, ArgList args) {
    if (_procMgr) _procMgr->SwitchProc(id, std::move(args), false);
}

void CBaseProc::Describe(Type<CBaseProc>& type) {
    using T = CBaseProc;
    type.Constructor<EProcID, bool>().Defaults(false);
    type.Method("Enter", &T::Enter).Defaults(nullptr);
    type.Method("Leave", &T::Leave)
        .Method("Update", &T::Update)
        .Method("FixedUpdate", &T::FixedUpdate)
        .Method("LateUpdate", &T::LateUpdate)
        .Method("OnGUI", &T::OnGUI)
        .Method("UpdateRender", &T::UpdateRender)
        .Method("Destroy", &T::Destroy)
        .Method("OnApplicationQuit", &T::OnApplicationQuit)
        .Field("connectStep", &T::connectStep, Script)
        .Property("procMgr", &T::procMgr)
        .Property("eProcID", &T::eProcID)
        .Property("bCached", &T::bCached);
}

}  // namespace kavrix
