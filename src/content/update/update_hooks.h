// What the update process asks of the shell, which fills it at start.
#pragma once

#include <functional>

#include "engine/base/per_run.h"
#include "engine/reflect/handle.h"

namespace kavrix {

class Behaviour;
class PermissionComp;

struct UpdateHooks {
    static UpdateHooks& Instance() { return PerRun<UpdateHooks>(); }

    // Where the fetches run.
    std::function<Handle<Behaviour>()> routineHost;
    std::function<void()> loadLoadingScreens;
    std::function<Handle<PermissionComp>()> permissionPanel;
    std::function<void()> startLuaScriptMgr;
};

}  // namespace kavrix
