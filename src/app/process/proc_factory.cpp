/*
 * Chooses between native and Lua processes by looking the id up in a per-run map of class
 * descriptions. AutoRegist fills that map and has to run after the classes are described and
 * before CreateProc is used, because an id that is not in the map is taken for a Lua process.
 */
#include "app/process/proc_factory.h"

#include <map>

#include "app/process/base_proc_lua.h"
#include "core/vq_debug.h"
#include "engine/base/per_run.h"
#include "engine/reflect/class_info.h"

namespace kavrix {
namespace {

constexpr EProcID kNativeProcesses[] = {EProcID::ProcessDelay, EProcID::ProcessLunchGame, EProcID::ProcessUpdate};

struct NativeProcesses {
    std::map<EProcID, const ClassInfo*> _mapCreator;
};

auto& Creators() { return PerRun<NativeProcesses>()._mapCreator; }

}  // namespace

void ProcFactory::AutoRegist() {
    for (const EProcID id : kNativeProcesses) {
        if (const ClassInfo* creator = FindClass(EnumName(id))) {
            Creators()[id] = creator;
        } else {
            VQDebug::LogErrorFormat("ProcFactory.Register: not found class {0}", EnumName(id));
        }
    }
}

std::shared_ptr<CBaseProc> ProcFactory::CreateProc(EProcID id) {
    if (const auto native = Creators().find(id); native != Creators().end()) {
        // The cast yields null if the class found under that name does not derive from CBaseProc.
        return std::dynamic_pointer_cast<CBaseProc>(std::shared_ptr<Object>(native->second->Create()));
    }
    // New already makes this process the current Instance, even if binding it then fails.
    const auto proc = BaseProcLua::New(id);
    if (proc->CreateLuaProc()) return proc;
    VQDebug::LogErrorFormat("Proc Not registed: {0}", EnumName(id));
    return nullptr;
}

int ProcFactory::count() { return static_cast<int>(Creators().size()); }

}  // namespace kavrix
