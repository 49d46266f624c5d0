// What the update process asks of the shell, which fills it at start.
#pragma once

#include <functional>
#include <string>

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
    // Of the home-screen shortcut that started the application, or "".
    std::function<std::string()> shortcutType;
    std::function<void()> startLuaScriptMgr;
    // On the main music player.
    std::function<void(const std::string& track)> playMusic = [](auto&) {};
};

}  // namespace kavrix
