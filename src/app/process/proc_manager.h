// The state machine of processes: one current process, one pending change, and a stack of suspended levels.
// GameProcMgr is the game's own, which the engine hub creates and drives.
#pragma once

#include <map>

#include "app/process/base_proc.h"

namespace kavrix {

class CProcManager : public Object {
public:
    void Start(const ArgList& args = nullptr) { V_Start(args); }
    void Destroy();

    // The last request of a frame wins. An immediate switch that an enter or leave hook asks for follows the change
    // that is under way; any other request from such a hook is dropped.
    void SwitchProc(EProcID id, ArgList args, bool imm);
    void SwitchProc(EProcID id, bool imm) { SwitchProc(id, nullptr, imm); }
    void PushProc(EProcID id, ArgList args = nullptr);
    void PopProc(ArgList args = nullptr);

    // These two apply the pending change before and after the process's own step.
    void Update(float dTime);
    void UpdateRender(float dTime);
    void FixedUpdate();
    void LateUpdate();
    void OnGUI();
    void OnApplicationQuit();

    // A copy, so that a process stays alive while it runs even if it is switched away.
    std::shared_ptr<CBaseProc> curProc() const { return _curProc; }
    EProcID eCurProcID() const { return _curProc ? _curProc->eProcID() : EProcID::None; }

    static void Describe(Type<CProcManager>& type);

protected:
    virtual void V_Start([[maybe_unused]] const ArgList& args) {}
    virtual void V_Destroy() {}

private:
    using ProcCache = std::map<EProcID, std::shared_ptr<CBaseProc>>;
    enum class EStyle { None, SwitchProc, PushProc, PopProc };

    struct StackProc {
        ProcCache _cachedProcs;
        std::shared_ptr<CBaseProc> _curProc;
    };
    struct Change {
        EStyle _eChangeStyle = EStyle::None;
        EProcID _eChangeProcID = EProcID::None;
        ArgList _changeProcArgs;
        bool immediate = false;
    };

    void ApplyPendingChange();
    void SetCurProcID(const Change& change);
    void LeaveCurrent(bool suspend);
    void EnterNew(EProcID id, const ArgList& args);
    void ResumeSuspended(const ArgList& args);
    static void DestroyAll(ProcCache& cache);

    ProcCache _cachedProcs;
    std::vector<StackProc> _stackProcs;
    std::shared_ptr<CBaseProc> _curProc;
    Change _pending;
    bool _changing = false;
};

class GameProcMgr : public CProcManager {
public:
    // Null before CreateInstance and after ReleaseInstance.
    static std::shared_ptr<GameProcMgr> Instance();
    static void CreateInstance();
    static void ReleaseInstance();

    static void Describe(Type<GameProcMgr>& type);
};

}  // namespace kavrix
