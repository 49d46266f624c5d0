/*
 * Makes the processes, their managers and two enums known to reflection by name. ProcFactory looks
 * up native classes by the name of an id, and BaseProcLua takes its module from the same name, so
 * a renamed id or class has to be changed on both sides.
 */
#include "app/process/process_types.h"

#include "app/process/base_proc_lua.h"
#include "app/process/proc_manager.h"
#include "app/process/process_delay.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterProcessTypes(TypeRegistry& types) {
    // Each base class is added ahead of the classes that extend it.
    types.Add<CBaseProc>("CBaseProc")
        .Add<BaseProcLua>("BaseProcLua")
        .Add<ProcessDelay>("ProcessDelay")
        .Add<CProcManager>("CProcManager")
        .Add<GameProcMgr>("GameProcMgr");
    // "NULL" is the one name here that differs from its C++ member. "ProcessDelay" has to match
    // the class name added above, or ProcFactory will not find that class.
    types.AddEnum<EProcID>("EProcID", {{"NULL", EProcID::None},
                                       {"ProcessDelay", EProcID::ProcessDelay},
                                       {"ProcessLunchGame", EProcID::ProcessLunchGame},
                                       {"ProcessUpdate", EProcID::ProcessUpdate},
                                       {"ProcessLoginGame", EProcID::ProcessLoginGame},
                                       {"ProcessCreateChar", EProcID::ProcessCreateChar},
                                       {"ProcessInGame", EProcID::ProcessInGame}});
    // Here None keeps its own spelling. The list is written out by hand, so a new step needs its
    // own entry.
    types.AddEnum<ConnectStep>("ConnectStep", {{"None", ConnectStep::None},
                                               {"StartConnect", ConnectStep::StartConnect},
                                               {"ConnectServer", ConnectStep::ConnectServer},
                                               {"ConnectServer_OK", ConnectStep::ConnectServer_OK},
                                               {"LoginAccount", ConnectStep::LoginAccount},
                                               {"LoginAccount_OK", ConnectStep::LoginAccount_OK},
                                               {"LoadCharList", ConnectStep::LoadCharList},
                                               {"LoadCharList_OK", ConnectStep::LoadCharList_OK},
                                               {"Idle", ConnectStep::Idle}});
}

}  // namespace kavrix
